/*
 * Works out what a death in a dungeon leaves, from fixed tables and the monster's own gold and
 * honor. `dungeonDrops` checks the mode and the difficulty, then hands weekly dungeons to
 * `weeklyDrops` and numbered ones to `treasureDrops`. Both may return drops with an amount of 0
 * for monsters that earn nothing, and `dungeonDrops` strips these at the end. The tables are
 * indexed by difficulty - 1 and rely on that first check.
 */
#include "battle/rules/dungeon_drops.h"

#include <array>

#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

// `treasureDrops` casts the mode's dungeon number straight to this type, so the order and the
// start at 1 must stay.
enum class Dungeon { GildedMine = 1, Barrow, Foundry, Grotto, Skyreach };

constexpr std::array<int, kDifficultyCount> kNamedTreasure{10, 15, 20, 25};

// clang-format off
/// A boss's treasure, by difficulty and floor.
constexpr int kBossTreasure[kDifficultyCount][kDungeonFloors]{
    {30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    { 0,  0,  0,  0,  0,  0,  0,  0, 30, 50},
    { 0,  0,  0,  0,  0, 30,  0,  0, 50, 70},
    { 0,  0, 30,  0,  0, 50,  0,  0, 70, 90},
};
// clang-format on

/// Compose stones of one tier: `amount` in a week of one element, `amountOfEach` in the week of all three.
struct Stones {
    int tier = 0;
    int amount = 0;
    int amountOfEach = 0;
};

struct WeeklyStones {
    Stones named;
    Stones sixthFloorBoss;
    Stones ninthFloorBoss;
    Stones eventBoss;
};

// clang-format off
constexpr WeeklyStones kWeeklyStones[kDifficultyCount]{
    {{1, 20,  7}, {2, 20,  7}, {2, 20,  7}, {3, 20,  7}},
    {{1, 30, 10}, {2, 30, 10}, {2, 30, 10}, {3, 30, 10}},
    {{2, 10,  4}, {3, 10,  4}, {3, 20,  8}, {3, 40, 16}},
    {{2, 20,  7}, {3, 20,  7}, {3, 40, 14}, {3, 80, 28}},
};
// clang-format on

constexpr int kElementCount = 3;

bool isPlainBoss(const Fallen& monster) {
    return isBoss(monster.kind) && !isEventBoss(monster.kind);
}

int treasureAmount(const Stage& stage, const Fallen& monster) {
    // Tested before the boss table, so a named monster is paid by difficulty alone, whatever the
    // floor.
    if (monster.named) return kNamedTreasure[stage.difficulty - 1];
    if (!isPlainBoss(monster)) return 0;
    // Difficulty 4 on floor 6 reads row 3, column 5, which is 50. The clamp keeps an out-of-range
    // floor inside the row.
    return kBossTreasure[stage.difficulty - 1][std::clamp(stage.floor, 1, kDungeonFloors) - 1];
}

Stones weeklyStones(const Stage& stage, const Fallen& monster) {
    const WeeklyStones& row = kWeeklyStones[stage.difficulty - 1];
    if (monster.named) return row.named;
    if (isEventBoss(monster.kind)) return row.eventBoss;
    // Empty stones have tier 0, which `stoneCode` would turn into the code just below the
    // element's first stone. Only the amount of 0 keeps that from being dropped.
    if (!isBoss(monster.kind)) return {};
    return stage.floor == 6 ? row.sixthFloorBoss : stage.floor == 9 ? row.ninthFloorBoss : Stones{};
}

std::vector<Drop> weeklyDrops(const Stage& stage, const Fallen& monster) {
    const Stones stones = weeklyStones(stage, monster);
    const int week = stage.mode.weeklyNumber();
    // For the ninth floor's boss at difficulty 3, week 2 gives 20 of `stoneCode(1, 3)`, code 16. A
    // week number above 3 gives 8 each of codes 13, 16 and 19.
    if (week <= kElementCount) return {lowDrop(stoneCode(week - 1, stones.tier), stones.amount)};
    std::vector<Drop> drops;
    drops.reserve(kElementCount);
    for (int element = 0; element < kElementCount; ++element) {
        drops.push_back(lowDrop(stoneCode(element, stones.tier), stones.amountOfEach));
    }
    return drops;
}

std::vector<Drop> treasureDrops(const Stage& stage, const Fallen& monster) {
    const int amount = treasureAmount(stage, monster);
    switch (static_cast<Dungeon>(stage.mode.dungeonNumber())) {
        case Dungeon::GildedMine: return {{LootCode::Gold, clampToInt(2.0 * monster.gold)}};
        case Dungeon::Barrow: return {lowDrop(LootCode::Honor, clampToInt(1.5 * monster.honor))};
        case Dungeon::Foundry:
            // The ticket's amount is fixed at 1, so the final sweep for zero amounts would not
            // catch it. Without this exit, ordinary monsters would leave tickets too.
            if (!monster.named && !isPlainBoss(monster)) return {};
            return {lowDrop(monster.named ? LootCode::TicketB : LootCode::TicketA, 1),
                    lowDrop(LootCode::Adamant, amount)};
        case Dungeon::Grotto: return {lowDrop(LootCode::Topaz, amount), lowDrop(LootCode::Apple, amount)};
        case Dungeon::Skyreach: return {lowDrop(LootCode::Star, amount)};
    }
    return {};
}

}  // namespace

std::vector<Drop> dungeonDrops(const Stage& stage, const Fallen& monster) {
    if (!stage.mode.isAnyDungeon() || !isDifficulty(stage.difficulty)) return {};
    std::vector<Drop> drops = stage.mode.isWeekly() ? weeklyDrops(stage, monster) : treasureDrops(stage, monster);
    std::erase_if(drops, [](const Drop& drop) { return drop.amount <= 0; });
    return drops;
}

}  // namespace kestrune::battle
