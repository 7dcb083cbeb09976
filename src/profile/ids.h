#pragma once

#include <array>

namespace kestrune {

inline constexpr int kPartySize = 3;
/// Each party member wears up to three artifacts; position = member * 3 + place.
inline constexpr int kArtifactPlaces = 3;
inline constexpr int kArtifactPositions = kPartySize * kArtifactPlaces;

enum class KnightKind { Wren, Linnet, Shrike, Robin, Petrel, None = 999 };

inline constexpr int kKnightKinds = 5;
inline constexpr std::array kAllKnights{KnightKind::Wren, KnightKind::Linnet, KnightKind::Shrike, KnightKind::Robin,
                                        KnightKind::Petrel};

/// Any stored value but 0..4 is an empty party slot.
constexpr KnightKind knightKindOf(int stored) {
    return stored >= 0 && stored < kKnightKinds ? static_cast<KnightKind>(stored) : KnightKind::None;
}

/// 1..5: the hero's index in the profile and the number in the names of its pictures and texts.
constexpr int knightNumber(KnightKind kind) {
    return static_cast<int>(kind) + 1;
}

using ServantId = int;
using ArtifactId = int;
using MaterialId = int;
using TicketKind = int;     ///< 0..5.
using SoulStoneKind = int;  ///< 0..8.

enum class UnitGrade { C, B, A, S };

/// The grade of a servant or an artifact, by the band of its id.
constexpr UnitGrade gradeOf(int unitId) {
    if (unitId <= 30) return UnitGrade::C;
    if (unitId <= 90) return UnitGrade::B;
    return unitId <= 150 ? UnitGrade::A : UnitGrade::S;
}

/// 1..4.
constexpr int gradeNumber(UnitGrade grade) {
    return static_cast<int>(grade) + 1;
}

/// Enchant items lie in both inventories among the units, and have no stats.
inline constexpr int kFirstEnchantItem = 1001;
inline constexpr int kLastEnchantItem = 1003;
constexpr bool isEnchantItem(int unitId) {
    return unitId >= kFirstEnchantItem && unitId <= kLastEnchantItem;
}

/// The number of a servant's skeleton and name: the upper part of each band wears the looks of an earlier servant.
constexpr int servantSkeletonNumber(ServantId id) {
    if (id >= 61 && id <= 89) return id - 60;
    if (id >= 121 && id <= 149) return id - 90;
    if (id >= 271 && id <= 299) return id - 180;
    if (id >= 301 && id <= 399) return id - 150;
    return id;
}

}  // namespace kestrune
