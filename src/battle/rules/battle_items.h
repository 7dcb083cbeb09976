#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/loot.h"
#include "engine/core/geometry.h"
#include "engine/core/numbers.h"

namespace kestrune::battle {

enum class ItemEffect { DoubleShot, ThunderBomb, WindBomb, Dash, DashGauge, SkillGauge, Heal };

/// Something that a hit knocks loose and the hero can catch.
struct BattleItem {
    LootCode code;
    const char* picture;
    const char* sound;  ///< when it is caught
    ItemEffect effect;
    /// Seconds of double shot, a bomb's multiple of the hero's attack, points of dash gauge, or per cent refilled.
    int power;
    int dropRolls;      ///< of 10000 hits, how many drop it
    int afterProgress;  ///< it drops only once "DB_Stage" is above this

    /// What a heal or a skill gauge item restores of `maximum`.
    constexpr int refill(int maximum) const { return clampToInt(std::int64_t{maximum} * power / 100); }
};

// clang-format off
inline constexpr std::array<BattleItem, 11> kBattleItems{{
    {LootCode::DoubleShot,  "Item_26.png", "ITE07.mp3", ItemEffect::DoubleShot,   3, 20, 150},
    {LootCode::ThunderBomb, "Item_27.png", "ITE14.mp3", ItemEffect::ThunderBomb, 10, 30, 400},
    {LootCode::WindBomb,    "Item_28.png", "ITE13.mp3", ItemEffect::WindBomb,     3, 30,  40},
    {LootCode::Dash,        "Item_29.png", "SE00.mp3",  ItemEffect::Dash,         0, 50,  20},
    {LootCode::DashGauge,   "Item_30.png", "ITE07.mp3", ItemEffect::DashGauge,   50, 50,  30},
    {LootCode::SmallMana,   "Item_31.png", "ITE10.mp3", ItemEffect::SkillGauge,  10, 50,  10},
    {LootCode::Mana,        "Item_32.png", "ITE10.mp3", ItemEffect::SkillGauge,  20, 30, 100},
    {LootCode::LargeMana,   "Item_33.png", "ITE10.mp3", ItemEffect::SkillGauge,  35, 10, 300},
    {LootCode::SmallHeal,   "Item_20.png", "ITE10.mp3", ItemEffect::Heal,        15, 50,   0},
    {LootCode::Heal,        "Item_21.png", "ITE10.mp3", ItemEffect::Heal,        30, 30,  50},
    {LootCode::LargeHeal,   "Item_22.png", "ITE10.mp3", ItemEffect::Heal,        50, 10, 200},
}};
// clang-format on

/// The row of a code for which `isBattleItem` holds.
constexpr const BattleItem& battleItem(LootCode code) {
    return kBattleItems.at(rowOf(code) - rowOf(LootCode::DoubleShot));
}

/// The part of the screen in which the bombs strike.
inline constexpr Rect kBombArea{300, 100, 1030, 400};

}  // namespace kestrune::battle
