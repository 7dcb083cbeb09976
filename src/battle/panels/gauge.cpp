/*
 * Pairs two bars so that a change is seen as a gap closing: one jumps to the new value and the
 * other catches up. drain() and refill() differ only in which bar leads. countDown() is a separate
 * timer that lives on the label it writes to.
 */
#include "battle/panels/gauge.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

// Names the actions and timers started here, so that they can be stopped without touching others
// on the same node, such as those run through bar().
enum class Cue { Follow, Countdown };

}  // namespace

Gauge::Gauge(Ui ui, Vec2 at, const std::array<const char*, 3>& frameTrailAndBar, Fill fill)
    : frame_(ui.image(frameTrailAndBar[0], at)),
      trail_(ui.bar(frameTrailAndBar[1], at, fill)),
      bar_(ui.bar(frameTrailAndBar[2], at, fill)) {}

void Gauge::set(float percent) {
    for (Bar* bar : {&trail_, &bar_}) bar->filled(percent).stopAction(Cue::Follow);
}

void Gauge::drain(float percent) {
    lead(bar_, trail_, percent, 0.5f);
}

void Gauge::refill(float percent, float seconds) {
    lead(trail_, bar_, percent, seconds);
}

void Gauge::lead(Bar& leader, Bar& follower, float percent, float seconds) {
    // The leader may have been the follower a moment ago, as when a refill interrupts a drain. Its
    // old action would pull it back to the old value.
    leader.filled(percent).stopAction(Cue::Follow);
    follower.run(Cue::Follow, act::fillTo(seconds, percent));
}

void countDown(Label& label, float seconds) {
    label.unschedule(Cue::Countdown);
    // For 2.5 seconds the count starts at 25 and the first tick writes "2.5". The last number
    // shown is "0.2", as the tick for 0.1 empties the label and ends the timer. Zero seconds
    // empties it at the first tick.
    label.schedule(Cue::Countdown, 0.1f, [&label, tenths = std::lround(seconds * 10)]() mutable {
        const long shown = tenths--;
        label.setText(tenths > 0 ? fmt::format("{}.{}", shown / 10, shown % 10) : "");
        if (tenths <= 0) label.unschedule(Cue::Countdown);
    });
}

}  // namespace kestrune::battle
