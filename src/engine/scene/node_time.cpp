// A node's actions and ticks.

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace kestrune {
namespace {

Timeline::Step now() {
    return director().scheduler().now();
}

// Fits a tick that takes no time to the timeline's callback type; only `scheduleEveryStep` hands
// the time through.
Timeline::Callback ignoringTime(std::function<void()> tick) {
    return [tick = std::move(tick)](float) { tick(); };
}

}  // namespace

// Makes the timeline on first use. A node already on stage has to enrol it here, as its
// `enterStage` is past; otherwise `enterStage` does so later.
Timeline& Node::timeline() {
    if (!timeline_) {
        timeline_ = std::make_unique<Timeline>(*this);
        if (onStage_) director().scheduler().enrol(*timeline_);
    }
    return *timeline_;
}

void Node::run(Action action) {
    timeline().run(std::move(action), std::nullopt, now());
}

void Node::run(TimeKey key, Action action) {
    // Stopping first leaves no older action under this key beside the new one.
    stopAction(key);
    timeline().run(std::move(action), key, now());
}

void Node::stopAction(TimeKey key) {
    // Stopping and asking look at the field itself, so they never create a timeline just to find
    // it empty.
    if (timeline_) timeline_->stopActions(key);
}

void Node::stopActions() {
    if (timeline_) timeline_->stopActions(std::nullopt);
}

bool Node::hasActions() const {
    return timeline_ && timeline_->hasActions();
}

void Node::schedule(TimeKey key, float interval, std::function<void()> tick) {
    timeline().schedule(key, Timeline::Repeats::AtInterval, interval, ignoringTime(std::move(tick)), now());
}

void Node::scheduleOnce(TimeKey key, float delay, std::function<void()> tick) {
    timeline().schedule(key, Timeline::Repeats::Never, delay, ignoringTime(std::move(tick)), now());
}

void Node::scheduleEveryStep(TimeKey key, std::function<void(float dt)> tick) {
    timeline().schedule(key, Timeline::Repeats::EveryStep, 0, std::move(tick), now());
}

void Node::unschedule(TimeKey key) {
    if (timeline_) timeline_->unschedule(key);
}

bool Node::isScheduled(TimeKey key) const {
    return timeline_ && timeline_->isScheduled(key);
}

void Node::setPaused(bool paused) {
    // This does create a timeline if there is none, so that a pause set before the first action
    // has a place to be kept.
    timeline().setPaused(paused);
}

void Node::keepTimeWhilePaused() {
    timeline().keepTimeWhilePaused();
}

void Node::stopEverything() {
    stopActions();
    // No key means all ticks, as it means all actions in `stopActions`. The timelines are emptied
    // but stay in place.
    if (timeline_) timeline_->unschedule(std::nullopt);
    for (const auto& child : children_) child->stopEverything();
}

}  // namespace kestrune
