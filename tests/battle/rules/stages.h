/*
 * Short ways to build stages for the tests, a list of stages to sweep through and a text for
 * failure messages. The constexpr builders can fill constant tables, while everyStage allocates
 * its list anew on each call, so a test should loop over it once rather than call it repeatedly.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/rules/stage.h"

namespace kestrune::battle {

constexpr Stage adventureAt(int difficulty, int floor) {
    return {StageMode::progress(), difficulty, floor};
}

// The fourth field marks training; adventureAt leaves it out, and so false.
constexpr Stage trainingAt(int difficulty, int floor) {
    return {StageMode::progress(), difficulty, floor, true};
}

/// Every floor of every mode on every difficulty.
inline std::vector<Stage> everyStage() {
    std::vector<Stage> stages;
    const auto add = [&](StageMode mode, int floors) {
        for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
            for (int floor = 1; floor <= floors; ++floor) stages.push_back({mode, difficulty, floor});
        }
    };
    add(StageMode::progress(), kFloorsPerDifficulty);
    // One chosen stage stands for that mode, and training is not in the list.
    add(StageMode::chosen(1), kFloorsPerDifficulty);
    for (int number = 1; number <= kDungeonCount; ++number) add(StageMode::dungeon(number), kDungeonFloors);
    for (int number = 1; number <= kWeeklyDungeonCount; ++number) add(StageMode::weekly(number), kDungeonFloors);
    return stages;
}

// Training is not part of the text, so a training floor and the same adventure floor read alike.
inline std::string describe(const Stage& stage) {
    return "mode " + std::to_string(stage.mode.value) + ", difficulty " + std::to_string(stage.difficulty) +
           ", floor " + std::to_string(stage.floor);
}

}  // namespace kestrune::battle
