/*
 * Draws lists of textured or plain quads through an SDL renderer, into the window or, for a
 * capture, into an image. It keeps an SDL copy of each texture, made at first use, patched where
 * the canvas was repainted and dropped once the texture has died. A frame equal to the shown one
 * is not drawn again, so whatever alters the pixels but not the list has to be noticed by isShown
 * or set isShownStale_.
 */
#include "engine/window/renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/draw/texture.h"

namespace kestrune {
namespace {

// The quad is cut along the line from corner 0 to corner 2.
constexpr std::array kCornersOfTriangles{0, 1, 2, 0, 2, 3};

SDL_FPoint toPixels(Vec2 point, Vec2 scale) {
    return {point.x * scale.x, (kScreen.height - point.y) * scale.y};
}

SDL_Rect toPixels(const Rect& box, Vec2 scale) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const SDL_FPoint from = toPixels(Vec2{box.x, box.top()}, scale);
    const SDL_FPoint to = toPixels(Vec2{box.right(), box.y}, scale);
    // The edges are rounded, not the size, so boxes that share an edge meet: at scale 1, a box
    // from 0 to 10.4 and one from there to 20.8 become 10 and 11 pixels wide, without a gap.
    return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
}

SDL_Vertex toPixels(const Vertex& vertex, Vec2 scale) {
    const auto [color, opacity] = vertex.paint;
    // SDL refuses a whole batch for one coordinate that is a rounding error outside its texture.
    return {toPixels(vertex.at, scale),
            {color.r, color.g, color.b, opacity},
            {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}};
}

}  // namespace

Renderer::Renderer(SDL_Window& window) : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error(std::string("Nothing can draw in the window: ") + SDL_GetError());
}

Size Renderer::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // Kept at 1 or more, even when SDL reports no area or fills in nothing.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

bool Renderer::present(const DrawList& list) {
    const Size size = pixels();
    // A texture that died may leave its address to a new one, which the list alone would not tell apart.
    if (dropDeadCopies() || !isShown(list, size)) isShownStale_ = true;
    if (!isShownStale_) return false;
    draw(list, size);
    SDL_RenderPresent(renderer_.get());
    shown_ = list;
    shownPixels_ = size;
    isShownStale_ = false;
    return true;
}

bool Renderer::isShown(const DrawList& list, Size size) const {
    const auto isUnchanged = [this](const DrawList::Batch& batch) {
        // A texture that has no copy yet, or has fresh paint, changes the picture though the list
        // is the same.
        return !batch.texture || (copies_.contains(batch.texture->weak_from_this()) && !batch.texture->isRepainted());
    };
    return size == shownPixels_ && list == shown_ && std::ranges::all_of(list.batches(), isUnchanged);
}

bool Renderer::dropDeadCopies() {
    return std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); }) > 0;
}

Image Renderer::capture(const DrawList& list) {
    Image image = Image::filled(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
    const Copy target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        image.width, image.height));
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return {};
    // It may take up textures or drop dead ones that the window's next frame would have noticed.
    redrawNext();
    draw(list, kScreen);
    // The result is held back until the window is the target again, which has to happen after a
    // failure too.
    const int status = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                            image.bytesPerRow());
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return status == 0 ? std::move(image) : Image{};
}

void Renderer::draw(const DrawList& list, Size pixels) {
    dropDeadCopies();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : list.batches()) {
        drawBatch(batch, list.quads().subspan(batch.firstQuad, batch.quadCount), pixelsPerPoint(pixels));
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::drawBatch(const DrawList::Batch& batch, std::span<const Quad> quads, Vec2 scale) {
    const SDL_Rect clip = toPixels(batch.clip.value_or(kScreenBox), scale);
    // Fetched even for a batch that is clipped away: isShown takes a texture without a copy for a
    // change, and the window would be redrawn every frame.
    SDL_Texture* copy = batch.texture ? copyOf(*batch.texture) : nullptr;
    // Without its copy a textured batch would be drawn in plain colour.
    if (SDL_RectEmpty(&clip) || (batch.texture && !copy)) return;

    vertices_.clear();
    indices_.clear();
    for (const Quad& quad : quads) {
        // The indices come first, while the size of vertices_ is still the number of the quad's
        // first corner; a second quad gives 4, 5, 6, 4, 6, 7.
        for (const int corner : kCornersOfTriangles) indices_.push_back(static_cast<int>(vertices_.size()) + corner);
        for (const Vertex& vertex : quad) vertices_.push_back(toPixels(vertex, scale));
    }

    const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL keeps the blend mode of textured geometry with the texture, and that of plain geometry
    // with the renderer.
    copy ? SDL_SetTextureBlendMode(copy, blend) : SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    SDL_RenderSetClipRect(renderer_.get(), batch.clip ? &clip : nullptr);
    SDL_RenderGeometry(renderer_.get(), copy, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

SDL_Texture* Renderer::copyOf(Texture& texture) {
    const auto [entry, isNew] = copies_.try_emplace(texture.weak_from_this());
    Copy& copy = entry->second;
    const Image& canvas = texture.canvas();
    // Taken for a new copy too, since its full upload already holds these rows.
    const auto [first, end] = texture.takePaintedRows();
    // A failed upload leaves a null entry behind, so it is neither tried nor logged again for this
    // texture.
    if (isNew) {
        copy = canvas.empty() ? upload(texture.takeImage()) : upload(canvas);
    } else if (copy && first < end) {
        // `end` is exclusive: from 10 to 14 on a canvas 64 wide, the patch is 4 rows high and
        // starts at pixel 640.
        const SDL_Rect rows{0, first, canvas.width, end - first};
        SDL_UpdateTexture(copy.get(), &rows, &canvas.pixels[first * canvas.width], canvas.bytesPerRow());
    }
    return copy.get();
}

Renderer::Copy Renderer::upload(const Image& image) {
    if (image.empty()) return nullptr;
    Copy copy(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                image.height));
    if (!copy) {
        logLine("A texture of {} x {} pixels cannot be made: {}", image.width, image.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(copy.get(), nullptr, image.pixels.data(), image.bytesPerRow());
    return copy;
}

}  // namespace kestrune
