/*
 * Presents frames to a hidden window and checks when the renderer draws and when it finds nothing
 * new and gives false. Between calls a test changes one thing at a time. The lists are built anew
 * for each call, so a repeated frame has to be recognised by its contents.
 */
#include "engine/window/renderer.h"

#include <gtest/gtest.h>

#include "engine/draw/texture.h"
#include "engine/window/loaded_libraries.h"

namespace kestrune {
namespace {

/// A hidden window with nothing behind it, so that frames can be drawn without a display.
struct RendererTest : testing::Test {
    RendererTest() {
        // SDL chooses its video driver when the subsystem starts, so the hint must come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window.reset(SDL_CreateWindow("", 0, 0, 128, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        renderer.emplace(*window);
        // As the game's own window does: the graphics driver would leak its globals each time it was unloaded.
        pinLoadedLibraries();
    }
    ~RendererTest() override {
        // Members would otherwise be destroyed after this body, when video has already been shut
        // down. The renderer goes before the window it was made for.
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    static DrawList listOf(const std::shared_ptr<Texture>& texture, float left) {
        DrawList list;
        // The list gets a bare pointer: the caller must keep the texture alive until the list has
        // been drawn.
        list.add(texture.get(), {0, 0, 1, 1}, {left, 100, 50, 50}, Affine{}, {});
        return list;
    }

    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    std::optional<Renderer> renderer;
};

TEST_F(RendererTest, DrawsAFrameAgainOnlyWhenSomethingInItChanged) {
    auto canvas = std::make_shared<Texture>(Image::filled(4, 4));
    ASSERT_TRUE(renderer->present(listOf(canvas, 100)));
    EXPECT_FALSE(renderer->present(listOf(canvas, 100)));

    EXPECT_TRUE(renderer->present(listOf(canvas, 101))) << "a quad moved";
    EXPECT_FALSE(renderer->present(listOf(canvas, 101)));

    // The next list equals the last one, so the change can be seen only in the texture itself.
    canvas->paint(Image::filled(1, 1), 2, 2);
    EXPECT_TRUE(renderer->present(listOf(canvas, 101))) << "its texture was painted";
    EXPECT_FALSE(renderer->present(listOf(canvas, 101)));

    renderer->redrawNext();
    EXPECT_TRUE(renderer->present(listOf(canvas, 101))) << "the window lost its pixels";
    renderer->forgetTextures();
    EXPECT_TRUE(renderer->present(listOf(canvas, 101))) << "the device was reset";

    ASSERT_FALSE(renderer->capture(listOf(canvas, 101)).empty());
    EXPECT_TRUE(renderer->present(listOf(canvas, 101))) << "a screenshot came between";

    // `canvas` is still alive here, so the new texture cannot have its address, though its pixels
    // are the same.
    const auto other = std::make_shared<Texture>(Image::filled(4, 4));
    EXPECT_TRUE(renderer->present(listOf(other, 101))) << "another texture";
}

}  // namespace
}  // namespace kestrune
