/*
 * Steps a timed motion and hands back the time left over.
 */
#include "engine/time/action.h"

#include <algorithm>

namespace kestrune {

void Tween::start(Node& node) {
    elapsed_ = 0;
    begin(node);
}

Motion::Leftover Tween::advance(Run run, float dt) {
    elapsed_ += dt;
    if (elapsed_ < seconds_ - kTimeSlack) {
        const auto share = static_cast<float>(elapsed_ / seconds_);
        update(run.node, pace_ ? pace_(share) : share);
        return std::nullopt;
    }
    update(run.node, 1);
    // A tween without duration uses no time; one of 0.5 that reaches 0.51 returns 0.01.
    return seconds_ > 0 ? std::max(0.f, static_cast<float>(elapsed_ - seconds_)) : dt;
}

}  // namespace kestrune
