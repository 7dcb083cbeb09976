/*
 * Plays a loop against a made-up clock, without real waiting, and checks that the pacer keeps
 * sixty steps a second whatever the display.
 */
#include "engine/window/step_pacer.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace std::chrono_literals;

struct Tally {
    int steps = 0;
    int frames = 0;
};

/// Ten seconds on a display that holds each frame until its next refresh, and wakes up to 2 ms late.
Tally playOn(double hertz) {
    const std::chrono::nanoseconds refresh(static_cast<std::int64_t>(1e9 / hertz));
    SeededChance chance;
    StepPacer::Time now;
    StepPacer pacer(now);
    Tally tally;
    for (; now.time_since_epoch() < 10s; ++tally.frames) {
        // At 144 Hz the refresh comes before the next step is due, and this wait holds frames to
        // 60 a second; at 30 Hz two steps fall to a frame.
        now = std::max(now, pacer.due());
        tally.steps += pacer.takeSteps(now);
        // On an exact refresh the remainder is 0, so the wait is a whole refresh and time always
        // advances.
        now += refresh - now.time_since_epoch() % refresh + chance.below(2000) * 1us;
    }
    return tally;
}

TEST(StepPacer, RunsSixtyStepsASecondOnAnyDisplay) {
    for (const double hertz : {30.0, 50.0, 59.94, 60.0, 75.0, 144.0}) {
        const Tally tally = playOn(hertz);
        EXPECT_NEAR(tally.steps, 600, 2) << hertz;
        EXPECT_NEAR(tally.frames, std::min(hertz, 60.0) * 10, 2) << hertz;
    }
}

TEST(StepPacer, ForgivesALongStall) {
    const StepPacer::Time start;
    StepPacer pacer(start);
    // Five seconds would be 300 steps; those past the limit are dropped, not owed.
    EXPECT_EQ(pacer.takeSteps(start + 5s), StepPacer::kMostSteps);
    EXPECT_GT(pacer.due(), start + 5s);
}

}  // namespace
}  // namespace kestrune
