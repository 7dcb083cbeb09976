/*
 * Decides how a floor runs: its kind and opening, the size and pace of its wave, and what a clear
 * completes or pays. The answers come from the `Stage` passed in and constant tables, with no
 * state kept between calls. `floorKind` picks a rule by mode, while `wavePace` feeds both
 * `waveSize` and `rollSpawnGap`.
 */
#include "battle/rules/floor_plan.h"

#include <array>

#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

// The rows follow the order of `FloorKind`, because `floorOpening` indexes them by the kind.
constexpr std::array<FloorOpening, 6> kOpenings{{
    {"", "", 0.1f},
    {"MV01", "IE12.mp3", 0.1f},
    {"MV02", "IE13.mp3", 0.1f},
    {"MV03", "IE14.mp3", 3.0f},
    {"MV04", "IE15.mp3", 3.0f},
    {"MV05", "IE16.mp3", 3.0f},
}};

/// A mode's wave at difficulty 1. Each further difficulty adds a monster and takes 0.3 s off the gaps.
struct WavePace {
    int size = 0;
    int gapTenths = 0;
};

WavePace wavePace(const Stage& stage) {
    constexpr std::array<WavePace, kDungeonCount> kDungeons{{{4, 15}, {6, 15}, {4, 15}, {6, 15}, {5, 18}}};
    if (!isDifficulty(stage.difficulty)) return {};
    const auto atDifficulty = [step = stage.difficulty - 1](WavePace first) {
        // The fifth dungeon at difficulty 3 has a step of 2: 5 + 2 = 7 monsters, and 18 - 6 = 12
        // tenths between them.
        return WavePace{first.size + step, first.gapTenths - 3 * step};
    };
    if (stage.mode.isProgress()) return atDifficulty({3, 15});
    if (stage.mode.isChosen()) return atDifficulty({4, 14});
    if (stage.mode.isDungeon()) return atDifficulty(kDungeons[stage.mode.dungeonNumber() - 1]);
    if (stage.mode.isWeekly()) return atDifficulty({5, 15});
    return {};
}

FloorKind adventureFloorKind(int floor) {
    if (floor < 1 || !closesBlock(floor)) return FloorKind::Ordinary;
    if (floor == kFloorsPerDifficulty) return FloorKind::FinalBoss;
    // Must come before the tests below, which would make these two floors `Boss` or `Elite`, as
    // both lie above 400.
    if (floor == 450 || floor == 490) return FloorKind::GreatBoss;
    if (floor % kFloorsPerChapter == 0) return FloorKind::Boss;
    return floor % kFloorsPerChapter == 40 || floor > 400 ? FloorKind::Elite : FloorKind::Named;
}

FloorKind dungeonFloorKind(int floor, int difficulty) {
    // Each difficulty adds a boss floor: 9 from difficulty 2, 6 from 3, and 3 from 4. A further
    // one would also need an amount in `kBossTreasure`, whose rows for these difficulties are 0 on
    // the other floors.
    const bool boss = floor == kDungeonFloors || (floor == 9 && difficulty >= 2) || (floor == 6 && difficulty >= 3) ||
                      (floor == 3 && difficulty >= 4);
    return boss ? FloorKind::Boss : FloorKind::Named;
}

FloorKind weeklyFloorKind(int floor, int difficulty) {
    if (floor == kDungeonFloors) return FloorKind::FinalBoss;
    return floor == 9 || (floor == 6 && difficulty >= 3) ? FloorKind::Boss : FloorKind::Named;
}

}  // namespace

FloorKind floorKind(const Stage& stage) {
    if (stage.training) return FloorKind::Ordinary;
    if (stage.mode.isAdventure()) return adventureFloorKind(stage.floor);
    if (stage.mode.isDungeon()) return dungeonFloorKind(stage.floor, stage.difficulty);
    if (stage.mode.isWeekly()) return weeklyFloorKind(stage.floor, stage.difficulty);
    return FloorKind::Ordinary;
}

const FloorOpening& floorOpening(FloorKind kind) {
    return kOpenings[rowOf(kind)];
}

int waveSize(const Stage& stage) {
    return wavePace(stage).size;
}

float rollSpawnGap(const Stage& stage, Chance& chance) {
    // Added up in whole tenths and turned into a float before the division, which would otherwise
    // cut off the fraction. A pace of 12 and a roll of 3 give 1.5 s.
    return static_cast<float>(wavePace(stage).gapTenths + chance.below(5)) / 10;
}

bool isRunComplete(const Stage& stage) {
    // The floor has already moved on, so standing on the first floor of a block means that the one
    // before it is finished.
    if (stage.mode.isAdventure()) return opensBlock(stage.floor);
    return stage.mode.isAnyDungeon() && stage.floor >= kDungeonCleared;
}

int rollHeartPieces(const Stage& stage, int progress, Chance& chance) {
    constexpr std::array<int, kDifficultyCount> kForFinishing{100, 200, 300, 500};
    constexpr StageMode kLastBlock = StageMode::chosen(kFloorsPerDifficulty - kFloorsPerBlock + 1);
    if (!isDifficulty(stage.difficulty)) return 0;
    // An exact match ties this prize to progress standing one past the difficulty's last floor;
    // any other value earns nothing here. No number is drawn for it.
    if (stage.mode.isProgress() && progress == progressOf(stage.difficulty, kFloorsPerDifficulty + 1)) {
        return kForFinishing[stage.difficulty - 1];
    }
    if (stage.mode == kLastBlock && opensBlock(stage.floor)) return 3 * stage.difficulty + chance.below(3);
    return 0;
}

}  // namespace kestrune::battle
