#pragma once

#include <optional>

#include "engine/window/step_pacer.h"
#include "engine/window/window.h"

namespace kestrune::drive {

/// The driver's window. It opens only when first needed, so a run that nobody watches never rasterises a frame.
class Monitor {
public:
    explicit Monitor(bool isWatched) : isWatched_(isWatched) {}

    /// Shows the frame when its time has come, if somebody watches.
    void showFrame();
    void saveShot(const std::filesystem::path& file);

private:
    Window& window();

    bool isWatched_;
    std::optional<Window> window_;
    StepPacer pacer_{std::chrono::steady_clock::now()};
};

}  // namespace kestrune::drive
