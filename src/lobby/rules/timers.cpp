#include "lobby/rules/timers.h"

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

    if (timers.gi_actNum >= kFullActionPoints) return;
    if (timers.gi_actTime > 0) return countDown(timers.gi_actTime, seconds);
    ++timers.gi_actNum;
    timers.gi_actTime = kSecondsPerActionPoint;
}

}  // namespace

int catchUpSteps(int secondsAway) {
    return std::clamp(secondsAway, 0, kSecondsPerDay) / kCatchUpStepSeconds;
}

void Timers::passSecond() {
    pass(*this, 1);
}

void Timers::catchUp(int steps) {
    for (int step = 0; step < steps; ++step) pass(*this, kCatchUpStepSeconds);
    countDown(gi_adTime3, steps);
    if (gi_actNum >= kFullActionPoints) gi_actTime = kSecondsPerActionPoint;
}

}  // namespace kestrune::lobby
