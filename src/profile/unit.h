#pragma once

#include <cstdint>

#include "engine/core/numbers.h"
#include "profile/ids.h"

namespace kestrune {

inline constexpr int kMaxUnitTier = 10;
/// Stars beyond this add nothing to a unit's stats.
inline constexpr int kMaxUnitStar = 9;
/// What awakening asks for: one more than transcending gives, so that only a game from elsewhere holds it.
inline constexpr int kAwakenStar = kMaxUnitStar + 1;

// Wide, since stars and tiers come from the profile, which may hold anything.
constexpr int unitLevelCap(int star) {
    return clampToInt(std::int64_t{star} * 30 + 30);
}
constexpr int unitEnhanceCap(int tier) {
    return clampToInt(std::int64_t{tier} * 3 + 30);
}

/// One servant, artifact or enchant item. Id 0 is an empty slot.
struct Unit {
    int id = 0;
    int level = 0;
    int exp = 0;
    int enhanceLevel = 0;
    int enhanceExp = 0;
    int partyMark = 0;  ///< Its party position + 1, or 0.
    int locked = 0;
    int star = 0;
    int tier = 0;

    constexpr bool empty() const { return id == 0; }
    /// Neither an empty slot nor an enchant item.
    constexpr bool fights() const { return !empty() && !isEnchantItem(id); }
    /// Whether it may be used up: it is there, not locked and not in the party.
    constexpr bool spare() const { return !empty() && !locked && partyMark == 0; }
    constexpr UnitGrade grade() const { return gradeOf(id); }
    /// What its strength grows with: an enhance level is worth four levels.
    constexpr double growth() const { return level + 4.0 * enhanceLevel; }

    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace kestrune
