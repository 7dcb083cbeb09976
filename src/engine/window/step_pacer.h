#pragma once

#include <algorithm>
#include <chrono>

#include "engine/scene/director.h"

namespace kestrune {

/// Says when a frame is due and how many steps it holds. A frame always holds at least one, and only a whole step of
/// lateness adds another, so the jitter of a display near the game's own rate never shows as a skipped or doubled step.
class StepPacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int kMostSteps = 4;
    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;

    explicit StepPacer(Time start) : due_(start) {}

    Time due() const { return due_; }

    int takeSteps(Time now) {
        const auto owed = 1 + std::max<std::int64_t>(0, (now - due_) / kStep);
        due_ = owed > kMostSteps ? now + kStep : due_ + owed * kStep;
        return static_cast<int>(std::min<std::int64_t>(owed, kMostSteps));
    }

private:
    Time due_;
};

}  // namespace kestrune
