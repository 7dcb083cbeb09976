#pragma once

#include <array>
#include <string>
#include <vector>

#include "lobby/rules/goods.h"
#include "profile/stage_mode.h"

namespace kestrune::lobby {

/// The world map's entrances: 0..4 lead to the five dungeons, the last to the weekly dungeon of the day.
inline constexpr int kWeeklyEntrance = kDungeonCount;
inline constexpr int kDungeonEntrances = kDungeonCount + 1;
inline constexpr std::array<int, kDungeonEntrances> kEntranceLevels{12, 16, 20, 24, 28, 29};
inline constexpr int kDungeonCooldownSeconds = 1200;

/// One of the nine dungeons. Difficulties are 1..4.
struct Dungeon {
    int row = 0;  ///< In `key::kDungeons`.

    static constexpr Dungeon behind(int entrance, int weekGroup) {
        return {entrance == kWeeklyEntrance ? entrance + weekGroup : entrance};
    }

    constexpr bool isWeekly() const { return row >= kDungeonCount; }
    constexpr int entrance() const { return std::min(row, kWeeklyEntrance); }
    constexpr int weekGroup() const { return row - kDungeonCount; }
    /// 1..5 and 11..14, as in the names of keys and pictures.
    constexpr int kind() const { return isWeekly() ? 11 + weekGroup() : 1 + row; }
    constexpr key::Name progressKey() const { return key::kDungeons[row]; }
    constexpr StageMode mode() const {
        return isWeekly() ? StageMode::weekly(weekGroup() + 1) : StageMode::dungeon(row + 1);
    }

    Goods entryPrice() const;
    Goods sweepPrice(int difficulty) const;
    /// Nothing at the last difficulty, which cannot be swept.
    std::vector<Goods> sweepReward(int difficulty) const;
    /// Names the dungeon at a difficulty. The five fixed ones have such a text only from the second on.
    std::string noticeKey(int difficulty) const;
};

/// A dungeon's day, by difficulty: 0 is locked, 1..10 the next floor, 11 cleared.
struct DungeonProgress {
    std::array<int, kDifficultyCount> floors{};

    constexpr int floor(int difficulty) const { return isDifficulty(difficulty) ? floors[difficulty - 1] : 0; }
    constexpr bool isLocked(int difficulty) const { return difficulty > 1 && floor(difficulty) < 1; }
    constexpr bool isCleared(int difficulty) const { return floor(difficulty) >= kDungeonCleared; }
    constexpr bool canEnter(int difficulty) const { return !isLocked(difficulty) && !isCleared(difficulty); }
    /// Not begun today, and won on an earlier day.
    constexpr bool canSweep(int difficulty) const {
        return canEnter(difficulty) && floor(difficulty) <= 1 && !isLocked(difficulty + 1);
    }
    /// Cleared today, or on any day before: the daily reset puts the floors back to 1 but keeps the next difficulty
    /// open. The last difficulty opens nothing, so it counts only on the day it is cleared.
    constexpr bool hasWon(int difficulty) const { return isCleared(difficulty) || !isLocked(difficulty + 1); }
};

}  // namespace kestrune::lobby
