/*
 * Drives actions and ticks in the same way: a stopped entry is marked, and the advancing loop
 * erases it once its own call has returned. The lists keep their iterators valid when a callback
 * appends. Each entry remembers the step in which it was made and is passed over while that step
 * lasts.
 */
#include "engine/time/timeline.h"

#include <algorithm>

namespace kestrune {

void Timeline::run(Action action, std::optional<TimeKey> key, Step now) {
    action->start(node_);
    actions_.push_back({std::move(action), key, now});
}

void Timeline::stopActions(std::optional<TimeKey> key) {
    for (Running& running : actions_) {
        if (running.stopped || (key && running.key != key)) continue;
        // Marked before the interrupt, so that a stop called from within it does not interrupt the
        // same action twice.
        running.stopped = true;
        running.action->interrupt(node_);
    }
}

bool Timeline::hasActions() const {
    return !std::ranges::all_of(actions_, &Running::stopped);
}

void Timeline::schedule(TimeKey key, Repeats repeats, float interval, Callback callback, Step now) {
    const auto tick = std::ranges::find_if(ticks_, [&](const Tick& each) { return !each.stopped && each.key == key; });
    if (tick == ticks_.end()) return ticks_.push_back({key, repeats, interval, std::move(callback), now});
    // A live tick keeps its callback, its kind and the time it has waited; only the interval is
    // replaced.
    tick->interval = interval;
}

void Timeline::unschedule(std::optional<TimeKey> key) {
    for (Tick& tick : ticks_) {
        if (!key || tick.key == key) tick.stopped = true;
    }
}

bool Timeline::isScheduled(TimeKey key) const {
    return std::ranges::any_of(ticks_, [&](const Tick& tick) { return !tick.stopped && tick.key == key; });
}

void Timeline::advanceActions(float dt, Step now) {
    for (auto running = actions_.begin(); running != actions_.end();) {
        const bool isDue = !paused_ && !running->stopped && running->born != now;
        if (isDue && running->action->advance({node_, running->stopped}, dt)) running->stopped = true;
        running = running->stopped ? actions_.erase(running) : std::next(running);
    }
}

void Timeline::advanceTicks(float dt, Step now) {
    for (auto tick = ticks_.begin(); tick != ticks_.end();) {
        if (!paused_ && !tick->stopped && tick->born != now) advance(*tick, dt);
        tick = tick->stopped ? ticks_.erase(tick) : std::next(tick);
    }
}

void Timeline::advance(Tick& tick, float dt) {
    if (tick.repeats == Repeats::EveryStep) return tick.callback(dt);

    // However short an interval is, a step holds a bounded number of them.
    constexpr float kShortestInterval = 0.001f;
    // With an interval of 0.5 s, a step of 1.2 s calls twice with 0.5 and leaves 0.2 s for the
    // next step.
    tick.waited += dt;
    while (!tick.stopped) {
        // Read again each round, as the callback may have changed it through schedule.
        const float interval = std::max(kShortestInterval, tick.interval);
        if (tick.waited < interval - kTimeSlack) break;
        tick.waited -= interval;
        // Set before the call, so that the callback can schedule a new tick under the same key.
        tick.stopped = tick.repeats == Repeats::Never;
        tick.callback(interval);
    }
}

}  // namespace kestrune
