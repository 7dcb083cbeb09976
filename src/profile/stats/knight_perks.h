#pragma once

#include "profile/ids.h"

namespace kestrune {

inline constexpr int kMaxKnightTier = 10;
inline constexpr int kMaxKnightStar = 10;
/// The two skill tracks end here.
inline constexpr int kMaxTrackLevel = 100;

// A hero climbs two ladders: stars lift the cap of its level, and tiers that of its honor track.
constexpr int heroLevelCap(int star) {
    return star * 100;
}
constexpr int honorTrackCap(int tier) {
    return tier * 100 + 100;
}

/// What a hero has from its kind, tier and star alone.
struct KnightPerks {
    float baseHp = 0;
    float baseAttack = 0;
    float skillDamageP = 0;
    float aura = 0;       ///< What it gives the other kinds.
    float skillTime = 5;  ///< Before bonuses.

    // Each of these belongs to one or two kinds.
    float gaugeP = 0;
    float attackP = 0;
    float skillP = 0;
    float crit = 0;
    float moveP = 0;
    float skillTimeP = 0;
    float skillGaugeP = 0;
    float lifeSteal = 0;
    float attackSpeed = 0;
    float evasion = 0;
    float critDamageP = 0;
    float block = 0;
    float regenerationP = 0;
    float buffAttackSpeed = 0;
    float buffCritDamageP = 0;
    float buffDamageP = 0;
    float buffCrit = 0;
};

/// A tier or star out of range counts as the nearest end.
KnightPerks knightPerks(KnightKind kind, int tier, int star);

/// Servants and artifacts bear one of three marks, and each kind of hero profits from one.
enum class Mark { Experience, Gold, Third };

constexpr Mark markOf(KnightKind kind) {
    switch (kind) {
        case KnightKind::Linnet:
        case KnightKind::Robin: return Mark::Gold;
        case KnightKind::Shrike: return Mark::Third;
        default: return Mark::Experience;
    }
}

}  // namespace kestrune
