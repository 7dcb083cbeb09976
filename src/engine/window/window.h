#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace kestrune {

struct WindowOptions {
    std::string title;
    bool fullscreen = false;
    /// Shows nothing and needs no display; it is there for screenshots.
    bool offscreen = false;
};

/// Shows what `director()` draws, stretched over its whole area, and posts the player's input to it. It may be made
/// before the director and outlive several. There is one at a time.
class Window {
public:
    /// Throws `std::runtime_error`, with a message for the player, when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Handles all that has happened since the last call. If nothing has, it waits for up to `patience`.
    void pumpEvents(std::chrono::milliseconds patience = {});
    bool isClosed() const;
    /// Minimised, or hidden in another way that leaves nothing of it to see.
    bool isOutOfSight() const;

    /// Draws a frame and shows it, in step with the display where that is possible. A frame just like the one shown
    /// is not drawn again.
    void present();
    /// Saves a frame of the design size as a PNG, making the folder if need be. Throws `std::runtime_error` on failure.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
