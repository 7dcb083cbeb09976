#include "engine/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/draw/texture.h"
#include "engine/scene/director.h"
#include "engine/window/input_reader.h"
#include "engine/window/loaded_libraries.h"
#include "engine/window/renderer.h"

namespace kestrune {
namespace {

constexpr int kWidth = static_cast<int>(kScreen.width);
constexpr int kHeight = static_cast<int>(kScreen.height);
constexpr int kSmallestShare = 4;
/// Blocks from this size up are mapped apart from the heap, and go back to the system when they are freed.
constexpr int kMappedBlockBytes = 1 << 20;

constexpr std::pair<SDL_GLattr, int> kGlAttributes[]{
    {SDL_GL_RED_SIZE, 8},    {SDL_GL_GREEN_SIZE, 8},   {SDL_GL_BLUE_SIZE, 8},         {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24}, {SDL_GL_STENCIL_SIZE, 8}, {SDL_GL_MULTISAMPLESAMPLES, 0}};

/// SDL falls back on a driver that shows nothing, and the game would then run where nobody sees it.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked);
}

class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads this window's events, so an interrupt must not become one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const bool usable = started && !fellBackOnBlindDriver();
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!usable) {
            if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on. Check DISPLAY or WAYLAND_DISPLAY.");
        }
        SDL_DisableScreenSaver();
        // Keys are buttons here, so no input method may gather them into letters.
        SDL_StopTextInput();
        Texture::setDecodingAhead(!offscreen);
    }

    ~Video() {
        Texture::setDecodingAhead(false);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SDL_Window* openWindow(const WindowOptions& options) {
    for (const auto& [attribute, value] : kGlAttributes) SDL_GL_SetAttribute(attribute, value);
    Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto open = [&](Uint32 kind) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                flags | kind);
    };
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kWidth / kSmallestShare, kHeight / kSmallestShare);
    return window;
}

/// Whether the window's pixels may have been lost or cut, so that the same frame must be drawn again.
bool losesPixels(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

bool isFullscreenKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

/// X without a window manager keeps a window at its own size whatever SDL believes of a full screen, and would show
/// a corner of the picture; so the window takes its display's size first, and its own size back afterwards.
class FullScreen {
public:
    void enter(SDL_Window& window) {
        SDL_GetWindowSize(&window, &windowed_.x, &windowed_.y);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(&window), &display) == 0) {
            SDL_SetWindowPosition(&window, display.x, display.y);
            SDL_SetWindowSize(&window, display.w, display.h);
        }
        SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    void leave(SDL_Window& window) const {
        SDL_SetWindowFullscreen(&window, 0);
        SDL_SetWindowSize(&window, windowed_.x, windowed_.y);
        SDL_SetWindowPosition(&window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

private:
    SDL_Point windowed_{kWidth, kHeight};
};

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : video(options.offscreen), window(openWindow(options)), renderer(*window), input(*window) {
        if (options.fullscreen) fullScreen.enter(*window);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) closed = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) renderer.forgetTextures();
        if (losesPixels(event)) renderer.redrawNext();
        if (event.type == SDL_KEYDOWN && !event.key.repeat && isFullscreenKey(event.key.keysym)) {
            has(SDL_WINDOW_FULLSCREEN) ? fullScreen.leave(*window) : fullScreen.enter(*window);
        }
        input.read(event);
    }

    bool has(SDL_WindowFlags flag) const { return SDL_GetWindowFlags(window.get()) & flag; }

    const DrawList& frame(Size pixels) {
        director().fonts().setPixelScale(pixelsPerPoint(pixels));
        director().draw(list);
        return list;
    }

    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
    InputReader input;
    FullScreen fullScreen;
    DrawList list;
    bool closed = false;
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options)) {
    pinLoadedLibraries();
    // Decoded pictures take megabytes each. Left to itself, the allocator raises its threshold once the first of them
    // is freed and puts later ones on the heap, which seldom shrinks: a scene that was left would keep its memory.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

Window::~Window() = default;

void Window::pumpEvents(std::chrono::milliseconds patience) {
    if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);) state_->handle(event);
}

bool Window::isClosed() const {
    return state_->closed;
}

bool Window::isOutOfSight() const {
    return state_->has(SDL_WINDOW_MINIMIZED) || state_->has(SDL_WINDOW_HIDDEN);
}

void Window::present() {
    // One to a frame, which spreads the cost over the loading screen.
    if (Texture* texture = director().pictures().decodedTexture()) state_->renderer.preload(*texture);
    state_->renderer.present(state_->frame(state_->renderer.pixels()));
}

void Window::saveScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);
    const Image image = state_->renderer.capture(state_->frame(kScreen));
    if (image.empty() || !writeImage(image, file)) {
        throw std::runtime_error("The screenshot " + file.string() + " cannot be saved: " + SDL_GetError());
    }
}

}  // namespace kestrune
