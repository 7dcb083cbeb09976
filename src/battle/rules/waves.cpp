/*
 * Decides which monster each spawn of a floor brings. waveOf turns the stage into a list of
 * candidates and up to two closing spawns, read from the adventure or the dungeon table. rollSpawn
 * takes the closing kind where one is set and draws from the candidates otherwise. The wave is
 * rebuilt on each call, so no state is carried from one spawn to the next.
 */
#include "battle/rules/waves.h"

#include "battle/rules/floor_plan.h"
#include "battle/rules/wave_tables.h"

namespace kestrune::battle {
namespace {

struct Wave {
    std::vector<MonsterKind> candidates;
    ClosingSpawns closing;
};

// Copies up to the first 0. A list with all eight places filled has none, and the search then ends
// at the end of the array.
std::vector<MonsterKind> listed(const KindList& kinds) {
    return {kinds.begin(), std::ranges::find(kinds, 0)};
}

Wave adventureWave(const Stage& stage) {
    constexpr std::array kLatecomerFloors{11, 31, 41};
    if (stage.floor < 1 || stage.floor > kFloorsPerDifficulty) return {};
    const ChapterWaves& row = AdventureWaveTable[stage.difficulty - 1][chapterOfFloor(stage.floor)];
    // The floor within its chapter, from 1: floor 61 gives 60 % 50 + 1 = 11, where the first
    // latecomer joins.
    const int place = (stage.floor - 1) % kFloorsPerChapter + 1;

    Wave wave{listed(row.candidates)};
    for (std::size_t i = 0; i < kLatecomerFloors.size(); ++i) {
        if (place >= kLatecomerFloors[i]) wave.candidates.push_back(row.latecomers[i]);
    }
    if (closesBlock(place)) wave.closing = row.closing[place / kFloorsPerBlock - 1];
    return wave;
}

Wave dungeonWave(const Stage& stage) {
    constexpr int kFloorsPerBand = 3;
    const int dungeon = stage.mode.isWeekly() ? kDungeonCount + stage.mode.weeklyNumber() : stage.mode.dungeonNumber();
    const DungeonWaves& row = DungeonWaveTable[dungeon - 1][stage.difficulty - 1];
    // A floor past the last has candidates but no closing spawn.
    if (stage.floor < 1 || stage.floor > kDungeonFloors) return {listed(row.otherFloors)};
    // Floor 7 gives 6 / 3 = 2 and floor 10 gives 9 / 3 = 3, a band of its own.
    return {listed(row.candidates[(stage.floor - 1) / kFloorsPerBand]), {.last = row.closing[stage.floor - 1]}};
}

Wave waveOf(const Stage& stage) {
    if (!isDifficulty(stage.difficulty)) return {};
    if (stage.mode.isAdventure()) return adventureWave(stage);
    return stage.mode.isAnyDungeon() ? dungeonWave(stage) : Wave{};
}

MonsterKind closingKind(const Wave& wave, const Stage& stage, int number) {
    if (stage.training) return 0;
    const int size = waveSize(stage);
    return number == size ? wave.closing.last : number == size - 1 ? wave.closing.beforeLast : 0;
}

}  // namespace

std::vector<MonsterKind> waveCandidates(const Stage& stage) {
    return waveOf(stage).candidates;
}

std::optional<Spawn> rollSpawn(const Stage& stage, int number, Chance& chance) {
    const Wave wave = waveOf(stage);
    if (wave.candidates.empty()) return std::nullopt;
    const MonsterKind closing = closingKind(wave, stage, number);
    // kAny is negative, so it fails this test and reaches the draw below, where it makes the drawn
    // kind a named one.
    if (closing > 0) return Spawn{closing, !isBoss(closing)};
    return Spawn{wave.candidates[chance.below(static_cast<int>(wave.candidates.size()))], closing == kAny};
}

}  // namespace kestrune::battle
