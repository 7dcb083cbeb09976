/*
 * Raises the step number, then walks the seats filled before the step, twice; timelines enrolled
 * meanwhile wait for the next step.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

namespace kestrune {

void Scheduler::withdraw(const Timeline& timeline) {
    const auto seat = std::find(timelines_.rbegin(), timelines_.rend(), &timeline);
    // Emptied, not erased: advance may be walking the seats by index, and a shift would make it
    // skip one.
    if (seat != timelines_.rend()) *seat = nullptr;
}

void Scheduler::advance(float dt, bool enginePaused) {
    ++step_;
    std::erase(timelines_, nullptr);
    const auto runs = [enginePaused](const Timeline* timeline) {
        return timeline && (!enginePaused || timeline->keepsTimeWhilePaused());
    };
    // By index, since the calls enrol more.
    const std::size_t count = timelines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (runs(timelines_[i])) timelines_[i]->advanceActions(dt, step_);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (runs(timelines_[i])) timelines_[i]->advanceTicks(dt, step_);
    }
}

}  // namespace kestrune
