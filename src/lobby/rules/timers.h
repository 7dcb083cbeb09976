#pragma once

#include <array>

#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {

inline constexpr int kCatchUpStepSeconds = 10;

/// How much of a time away is caught up: a day at most.
int catchUpSeconds(int secondsAway);

/// How long the action points take to fill up, by the lobby's clock and by its catch-up alike; 0 when they are full.
int secondsToFullActionPoints(int points, int secondsToNext);

/// What comes back with time. All but the points are seconds left.
struct Timers {
    int gi_actNum = 0;
    int gi_actTime = 0;
    int gi_freeSummonTime = 0;
    int gi_adSummonTime = 0;
    int gi_adTime3 = 0;
    std::array<int, kDungeonEntrances> gi_dungeonTime{};

    void passSecond();
    /// Runs them on by `catchUpSeconds`, as if the lobby had been open.
    void catchUp(int seconds);
};

}  // namespace kestrune::lobby
