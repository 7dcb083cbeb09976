#include "lobby/rules/timers.h"

#include <algorithm>

#include "lobby/rules/calendar.h"
#include "lobby/rules/refill.h"
#include "profile/stats/experience.h"

namespace kestrune::lobby {
namespace {

void countDown(int& timer, int seconds) {
    timer = timer > seconds ? timer - seconds : 0;
}

void pass(Timers& timers, int seconds) {
    countDown(timers.gi_freeSummonTime, seconds);
    countDown(timers.gi_adSummonTime, seconds);
    for (int& cooldown : timers.gi_dungeonTime) countDown(cooldown, seconds);

    // Full points wait a whole point's time, so that the first one spent comes back no sooner than any other.
    if (timers.gi_actNum >= kFullActionPoints) {
        timers.gi_actTime = kSecondsPerActionPoint;
        return;
    }
    // A point comes as its wait runs out, and the rest of the time goes to the next one.
    timers.gi_actTime = std::max(timers.gi_actTime, 0) - seconds;
    while (timers.gi_actTime <= 0 && timers.gi_actNum < kFullActionPoints) {
        ++timers.gi_actNum;
        timers.gi_actTime += kSecondsPerActionPoint;
    }
    if (timers.gi_actNum >= kFullActionPoints) timers.gi_actTime = kSecondsPerActionPoint;
}

}  // namespace

int catchUpSeconds(int secondsAway) {
    return std::clamp(secondsAway, 0, kSecondsPerDay);
}

int secondsToFullActionPoints(int points, int secondsToNext) {
    if (points >= kFullActionPoints) return 0;
    return clampToInt(std::max(secondsToNext, 0) + (kFullActionPoints - 1.0 - points) * kSecondsPerActionPoint);
}

void Timers::passSecond() {
    pass(*this, 1);
}

void Timers::catchUp(int seconds) {
    pass(*this, seconds);
    // This one counts the steps of the catch-up, not their seconds.
    countDown(gi_adTime3, seconds / kCatchUpStepSeconds);
}

}  // namespace kestrune::lobby
