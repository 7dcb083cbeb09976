/*
 * Prices the next level of a blessing, counts the points left for buying it and words the bonus it
 * gives now. Prices and points both pass a stored level through the same clamp first, while the
 * bonus is read from the levels as they stand. The point, effect and level tables are all picked
 * by list, so their rows must keep the order B, V, G.
 */
#include "lobby/rules/blessing_steps.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace kestrune::lobby {
namespace {

using Block = MiracleBonusBlock;

/// By the tens of the present level.
constexpr std::array kStepPrice{10'000, 12'500, 17'500, 25'000, 35'000, 47'500, 62'500, 80'000, 100'000, 122'500};
constexpr std::array kPointsNeeded{5, 10, 0};

struct Effect {
    float Block::*bonus;
    int decimals = 0;
    const char* unit = "%";
};

// Outer rows follow the lists and inner rows `Blessing::row`, so a reordered entry would show
// another blessing's bonus without any error.
constexpr Effect kEffects[][kBlessingRows] = {
    {{&Block::vMiracle_atkPlusP},
     {&Block::vMiracle_hpPlusP},
     {&Block::vMiracle_atkSpeedPlusP, 1},
     {&Block::vMiracle_skillDmgPlusP},
     {&Block::vMiracle_skillChargePlusP, 1},
     {&Block::vMiracle_gaugePlusP}},
    {{&Block::vMiracle_atkMulP},
     {&Block::vMiracle_hpMulP},
     {&Block::vMiracle_critDmgPlusP},
     {&Block::vMiracle_critPlusP, 1},
     {&Block::vMiracle_skillTimePlusP},
     {&Block::vMiracle_defPlus, 0, ""}},
    {{&Block::vMiracle_goddessAtkPlusP},
     {&Block::vMiracle_goddessSpeedPlus, 1},
     {&Block::vMiracle_goddessCritDmgPlusP},
     {&Block::vMiracle_goddessCritPlusP, 1},
     {&Block::vMiracle_goddessMpPlusP},
     {&Block::vMiracle_goddessHealPlusP}},
};

/// A stored level is not trusted to keep a price in range.
int pricedLevel(int level) {
    return std::clamp(level, 0, kMaxBlessingLevel);
}

}  // namespace

int levelOf(const Blessings& levels, Blessing blessing) {
    switch (blessing.list) {
        case BlessingList::B: return levels.B_Miracle_Lv.at(blessing.row);
        case BlessingList::V: return levels.V_Miracle_Lv.at(blessing.row);
        default: return levels.G_Miracle_Lv.at(blessing.row);
    }
}

int pointsNeeded(BlessingList list) {
    return kPointsNeeded[rowOf(list)];
}

// A hero's first level is free: level 30 with an honorTrack of 4 earns 33 points. B at 3 and V at
// 1 then take 15 and 10, leaving 8. The result is negative when more is spent than earned. G is
// left out because its levels need no points.
int freeBlessingPoints(std::span<const Knight> heroes, const Blessings& levels) {
    std::int64_t points = 0;
    for (const Knight& hero : heroes) points += std::int64_t{std::max(hero.level - 1, 0)} + hero.honorTrack;
    for (const int level : levels.B_Miracle_Lv) points -= pointsNeeded(BlessingList::B) * pricedLevel(level);
    for (const int level : levels.V_Miracle_Lv) points -= pointsNeeded(BlessingList::V) * pricedLevel(level);
    return clampToInt(points);
}

// Levels 0 to 9 share the first entry, and those past the table's end use the last.
int blessingStepPrice(int level) {
    return kStepPrice[std::clamp<int>(level / 10, 0, kStepPrice.size() - 1)];
}

// At level 12 the price is 12 * 12,500 + 10,000 = 160,000, with 26 topaz for B or 130 for V; G
// asks 130 gems. Prices are filled in even at the cap, where the obstacle is set. Blessing points
// are not part of the step.
UpgradeStep blessingStep(BlessingList list, int level, int accountLevel) {
    level = pricedLevel(level);
    const int cap = list == BlessingList::G ? std::min(accountLevel, kMaxBlessingLevel) : kMaxBlessingLevel;
    const auto obstacle = obstacleIf(level >= cap, Message::LevelAtCap);
    const int price = level * blessingStepPrice(level) + 10'000;
    switch (list) {
        case BlessingList::B: return {{{Good::Gold, price}, {Good::Topaz, 2 * level + 2}}, obstacle};
        case BlessingList::V: return {{{Good::Honor, price}, {Good::Topaz, 10 * level + 10}}, obstacle};
        default: return {.prices = {{Good::Gems, 10 * level + 10}}, .obstacle = obstacle, .pricesFirst = true};
    }
}

std::string blessingBonus(const Blessings& levels, Blessing blessing) {
    // The member pointer picks one figure out of the full set that `miracleBonuses` works out.
    const auto& [bonus, decimals, unit] = kEffects[rowOf(blessing.list)][blessing.row];
    return fmt::format("+{:.{}f}{}", miracleBonuses(levels).*bonus, decimals, unit);
}

}  // namespace kestrune::lobby
