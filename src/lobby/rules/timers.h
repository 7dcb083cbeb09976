#pragma once

#include <array>

#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {

inline constexpr int kCatchUpStepSeconds = 10;

/// The steps in which a time away is caught up: a day's worth at most.
int catchUpSteps(int secondsAway);

/// What comes back with time. All but the points are seconds left.
struct Timers {
    int gi_actNum = 0;
    int gi_actTime = 0;
    int gi_freeSummonTime = 0;
    int gi_adSummonTime = 0;
    int gi_adTime3 = 0;
    std::array<int, kDungeonEntrances> gi_dungeonTime{};

    void passSecond();
    void catchUp(int steps);
};

}  // namespace kestrune::lobby
