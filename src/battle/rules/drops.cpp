/*
 * Decides what monsters leave behind, on two separate paths: `rollHitDrop` for a hit and
 * `rollDeathDrops` for a death. In adventure mode a death draws one number and looks up the band
 * it falls in, and some monsters add honor on top. In other modes the dungeon rules decide alone.
 * The tables hold running totals, so widening one band means moving every end after it.
 */
#include "battle/rules/drops.h"

#include <algorithm>
#include <array>

#include "battle/rules/battle_items.h"
#include "battle/rules/dungeon_drops.h"

namespace kestrune::battle {
namespace {

constexpr int kRollRange = 10000;

// The values are positions in `Bands`, so the order must match the columns. `Beyond` is 8, one
// past the last end.
enum class Band { Tier3, Nothing, Tier2, Tier1, Emerald, Sapphire, Topaz, Gold, Beyond };

/// Where each band of the death roll ends, in the order of `Band`. A band starts where the one before it ended.
using Bands = std::array<int, 8>;

struct MonsterBands {
    Bands ordinary;
    Bands named;
};

// clang-format off
constexpr MonsterBands kAdventureBands[kDifficultyCount]{
    {{   0,    0,   20,  420,  500,  580,  620, 6620}, {   0,    0,   40,  840, 1000, 1160, 1240, 6110}},
    {{   0,   20,  220, 1020, 1120, 1220, 1280, 7780}, {   0,   40,  440, 2040, 2240, 2440, 2560, 6910}},
    {{  20,  220, 1020, 2220, 2340, 2460, 2540, 9540}, {  40,  440, 2040, 4440, 4680, 4920, 5080, 7460}},
    {{ 200,  800, 1800, 1800, 1940, 2080, 2180, 9680}, { 400, 1600, 3600, 3600, 3880, 4160, 4360, 8250}},
};

// At difficulty 1 each band before gold is a fifth as wide as in adventure: an ordinary monster
// has 80 rolls for `Tier1` here and 400 there.
constexpr MonsterBands kTrainingBands[kDifficultyCount]{
    {{   0,    0,    4,   84,  100,  116,  124, 6124}, {   0,    0,    8,  168,  200,  232,  248, 6110}},
    {{   0,    4,   44,  204,  228,  252,  264, 6764}, {   0,    8,   88,  408,  456,  504,  528, 6910}},
    {{   4,   44,  204,  524,  560,  596,  614, 7614}, {   8,   88,  408, 1048, 1120, 1192, 1228, 7460}},
    {{  40,  200,  520,  840,  894,  948,  975, 8475}, {  80,  400, 1040, 1680, 1788, 1896, 1950, 8250}},
};

constexpr Bands kBossBands[]{
    {   0,    0,    0, 9990, 9991, 9992, 9993, 9994},
    {   0,    0, 9990, 9991, 9992, 9993, 9994, 9995},
    {   0, 9990, 9991, 9992, 9993, 9994, 9995, 9996},
    {9990, 9991, 9992, 9993, 9994, 9995, 9996, 9997},
};
// clang-format on

Bands bandsOf(const Stage& stage, const Fallen& monster) {
    // Guards the table index. All ends at 0 put every roll in `Beyond`, so nothing drops.
    if (!isDifficulty(stage.difficulty)) return {};
    if (!isBoss(monster.kind)) {
        const MonsterBands& bands = (stage.training ? kTrainingBands : kAdventureBands)[stage.difficulty - 1];
        return monster.named ? bands.named : bands.ordinary;
    }
    if (stage.training) return {};
    // Difficulties 3 and 4 share a row, and an event boss reads one row further: at difficulty 1
    // an ordinary boss uses row 0 and an event boss row 1.
    return kBossBands[std::min(stage.difficulty, 3) - (isEventBoss(monster.kind) ? 0 : 1)];
}

/// Each tier has ten materials; their ids start at 1, 21 and 41.
Drop rollMaterial(int tier, Chance& chance) {
    return {materialCode(20 * (tier - 1) + 1 + chance.below(10))};
}

std::optional<Drop> rollAdventureDrop(const Stage& stage, const Fallen& monster, Chance& chance) {
    const Bands ends = bandsOf(stage, monster);
    // Finds the first end greater than the roll, which also skips empty bands. With ends 0, 0, 20,
    // 420, a roll of 0 lands in `Tier2` and a roll of 20 in `Tier1`.
    switch (static_cast<Band>(std::ranges::upper_bound(ends, chance.below(kRollRange)) - ends.begin())) {
        case Band::Tier3: return rollMaterial(3, chance);
        case Band::Tier2: return rollMaterial(2, chance);
        case Band::Tier1: return rollMaterial(1, chance);
        case Band::Emerald: return Drop{LootCode::Emerald};
        case Band::Sapphire: return Drop{LootCode::Sapphire};
        case Band::Topaz: return Drop{LootCode::Topaz};
        case Band::Gold: return Drop{LootCode::Gold, monster.gold};
        case Band::Nothing:
        case Band::Beyond: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Drop> rollHitDrop(const Stage& stage, int progress, Chance& chance) {
    // The roll is read as a column and a row of a grid. Each item has a column, and wins in its first rows.
    constexpr int kColumns = 200;
    // Multiples of 19 below 200 run from 0 to 190, which gives exactly the 11 columns that the
    // item table needs. A twelfth item would fall at 209 and never be reached.
    constexpr int kColumnsPerItem = 19;
    if (stage.training) return std::nullopt;
    const int roll = chance.below(kRollRange);
    const int column = roll % kColumns;
    if (column % kColumnsPerItem != 0) return std::nullopt;
    const BattleItem& item = kBattleItems[column / kColumnsPerItem];
    // There are 50 rows, so `dropRolls` has no effect beyond 50. A roll of 2838 is column 38, row
    // 14: item 2, the wind bomb, which wins as 14 is below 30, provided progress is above 40.
    if (roll / kColumns >= item.dropRolls || progress <= item.afterProgress) return std::nullopt;
    return Drop{item.code};
}

std::vector<Drop> rollDeathDrops(const Stage& stage, const Fallen& monster, Chance& chance) {
    if (!stage.mode.isAdventure()) return dungeonDrops(stage, monster);
    std::vector<Drop> drops;
    if (const auto drop = rollAdventureDrop(stage, monster, chance)) drops.push_back(*drop);
    // A boss gives honor even in training, where a named monster does not. This comes on top of
    // the rolled drop and needs no luck.
    if (isBoss(monster.kind) || (monster.named && !stage.training)) {
        drops.push_back(lowDrop(LootCode::Honor, monster.honor));
    }
    return drops;
}

}  // namespace kestrune::battle
