#pragma once

#include <SDL.h>

#include <map>

#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/draw/sdl_pointer.h"

namespace kestrune {

/// How the design space is stretched over that many pixels.
constexpr Vec2 pixelsPerPoint(Size pixels) {
    return {pixels.width / kScreen.width, pixels.height / kScreen.height};
}

/// Turns draw lists into pixels, with the graphics card where there is one. It keeps a copy of each texture that it
/// has drawn, until that texture is gone. A frame that would show just what the window shows already is not drawn
/// again: without a graphics card, drawing an unchanged screen sixty times a second takes cores.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    Size pixels() const;
    /// Shows the list, unless the window shows it already. Says whether it drew.
    bool present(const DrawList& list);
    /// Makes the next `present` draw, as after the window was uncovered or its pixels were lost.
    void redrawNext() { isShownStale_ = true; }
    /// Draws at the design size, apart from the window. Empty on failure.
    Image capture(const DrawList& list);

    void preload(Texture& texture) { copyOf(texture); }
    void forgetTextures() {
        copies_.clear();
        redrawNext();
    }

private:
    using Copy = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

    bool isShown(const DrawList& list, Size size) const;
    /// Drops the copies of textures that are gone. Says whether there were any.
    bool dropDeadCopies();
    void draw(const DrawList& list, Size pixels);
    void drawBatch(const DrawList::Batch& batch, std::span<const Quad> quads, Vec2 scale);
    /// Null for a texture that cannot be had.
    SDL_Texture* copyOf(Texture& texture);
    Copy upload(const Image& image);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    DrawList shown_;
    Size shownPixels_;
    bool isShownStale_ = true;
};

}  // namespace kestrune
