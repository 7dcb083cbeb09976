#pragma once

#include <vector>

#include "engine/time/timeline.h"

namespace kestrune {

/// Advances the timelines of the nodes on stage: first every action, then every tick.
class Scheduler {
public:
    void enrol(Timeline& timeline) { timelines_.push_back(&timeline); }
    void withdraw(const Timeline& timeline);

    /// While the engine is paused, only the timelines that keep time then.
    void advance(float dt, bool enginePaused);
    Timeline::Step now() const { return step_; }

private:
    std::vector<Timeline*> timelines_;  ///< Null where one was withdrawn since the last step.
    Timeline::Step step_ = 0;
};

}  // namespace kestrune
