#pragma once

#include <array>

#include "battle/rules/buffs.h"
#include "battle/rules/status.h"
#include "profile/ids.h"

namespace kestrune::battle {

/// Where a skill is drawn: `offset.y` is above the hero, `offset.x` on the screen or ahead of the hero.
struct SkillArt {
    Vec2 offset;
    bool aheadOfHero;
    float scale = 1;

    constexpr Vec2 position(Vec2 hero) const { return offset + Vec2{aheadOfHero ? hero.x : 0, hero.y}; }
};

/// How one kind of hero fights.
struct HeroKind {
    const char* shotSound;
    const char* skillSound;
    SkillArt art;
    int hits;           ///< The skill's damage is shared among them.
    float hitGap;       ///< Seconds between two hits.
    float recovery;     ///< Seconds from the last hit to the skill's end.
    StatusCode wound;   ///< Dealt by the first hit.
    bool Buffs::*buff;  ///< What the skill switches on for the party.
    const char* buffText;
};

// clang-format off
inline constexpr std::array<HeroKind, kKnightKinds> kHeroKinds{{
    {"PE01.mp3", "SE01.mp3", {{420, 120}, true},        1, 0,     0.3f, StatusCode::Knockback, &Buffs::gb_buffAttackSpeed, "item2"},
    {"PE02.mp3", "SE02.mp3", {{750, 150}, false},       5, 0.15f, 0,    StatusCode::Poison,    &Buffs::gb_buffCritDamage,  "item3"},
    {"PE03.mp3", "SE03.mp3", {{710, 280}, false, 1.2f}, 5, 0.28f, 0,    StatusCode::Bleed,     &Buffs::gb_buffAttack,      "item4"},
    {"PE14.mp3", "SE04.mp3", {{420, 120}, true},        5, 0.28f, 0,    StatusCode::Burn,      &Buffs::gb_buffCritChance,  "item5"},
    {"PE04.mp3", "SE03.mp3", {{710, 280}, false},       5, 0.28f, 0,    StatusCode::Slow,      &Buffs::gb_buffShield,      "item6"},
}};
// clang-format on

/// An empty slot has the looks of the first kind.
constexpr KnightKind looksOf(KnightKind kind) {
    return kind == KnightKind::None ? KnightKind::Wren : kind;
}

constexpr const HeroKind& heroKind(KnightKind kind) {
    return kHeroKinds.at(rowOf(looksOf(kind)));
}

/// The damage of each hit of a skill.
constexpr int skillHitDamage(KnightKind kind, float skillDamage, const Buffs& buffs) {
    const int whole = clampToInt(skillDamage);
    return clampToInt(whole + static_cast<double>(buffs.attackP()) * (whole / 100)) / heroKind(kind).hits;
}

/// The part of the screen that the skill of a hero at `feet` strikes.
constexpr Rect skillArea(Vec2 feet) {
    return {300, feet.y - 30, 1030, 400};
}

}  // namespace kestrune::battle
