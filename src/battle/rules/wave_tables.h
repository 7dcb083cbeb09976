#pragma once

#include <array>

#include "battle/rules/monster_kind.h"
#include "profile/stage_mode.h"

namespace kestrune::battle {

/// Up to eight kinds; the unused places hold 0.
using KindList = std::array<MonsterKind, 8>;

/// As a closing spawn: a named monster of any of the floor's candidates.
inline constexpr MonsterKind kAny = -1;

/// The last two spawns of a wave. A boss comes as it is, any other kind as a named monster; 0 replaces nothing.
struct ClosingSpawns {
    MonsterKind beforeLast = 0;
    MonsterKind last = 0;
};

struct ChapterWaves {
    KindList candidates;
    std::array<MonsterKind, 3> latecomers;  ///< join on the chapter's 11th, 31st and 41st floor
    std::array<ClosingSpawns, 5> closing;   ///< of each tenth floor
};

struct DungeonWaves {
    std::array<KindList, 4> candidates;  ///< on floors 1 to 3, 4 to 6, 7 to 9, and 10
    KindList otherFloors;
    std::array<MonsterKind, kDungeonFloors> closing;  ///< the last spawn of each floor
};

/// By difficulty, then chapter.
extern const ChapterWaves AdventureWaveTable[kDifficultyCount][kChapterCount];
/// By dungeon, the weekly ones after the five others, then difficulty.
extern const DungeonWaves DungeonWaveTable[kDungeonCount + kWeeklyDungeonCount][kDifficultyCount];

}  // namespace kestrune::battle
