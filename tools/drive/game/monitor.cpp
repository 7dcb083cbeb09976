/*
 * Paces and presents frames in a window opened on first use, and turns its runtime errors into a
 * Failure.
 */
#include "drive/game/monitor.h"

#include <thread>

#include "app/game_application.h"
#include "drive/failure.h"

namespace kestrune::drive {

void Monitor::showFrame() {
    if (!isWatched_) return;
    // Ties a watched run to real time; an unwatched one has returned above and never sleeps.
    std::this_thread::sleep_until(pacer_.due());
    pacer_.takeSteps(std::chrono::steady_clock::now());
    window().pumpEvents();
    if (window().isClosed()) throw Failure("an open window", "it closed");
    window().present();
}

void Monitor::saveShot(const std::filesystem::path& file) {
    // Fetched outside the try, so a window that does not open keeps its own message.
    Window& open = window();
    try {
        open.saveScreenshot(file);
    } catch (const std::runtime_error& error) {
        throw Failure("a screenshot", std::string("this: ") + error.what());
    }
}

Window& Monitor::window() {
    try {
        return window_ ? *window_ : window_.emplace(WindowOptions{.title = kWindowTitle, .offscreen = !isWatched_});
    } catch (const std::runtime_error& error) {
        throw Failure("a window", std::string("this: ") + error.what());
    }
}

}  // namespace kestrune::drive
