#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/numbers.h"
#include "lobby/rules/message.h"
#include "profile/stats/unit_gifts.h"
#include "profile/unit.h"

namespace kestrune {
class UnitInventory;
}

namespace kestrune::lobby {

enum class UnitKind { Servant, Artifact };

inline constexpr int kLastGradedId = 300;

constexpr bool hasGrade(const Unit& unit) {
    return !unit.empty() && unit.id <= kLastGradedId;
}

constexpr bool isAtLevelCap(const Unit& unit) {
    return unit.level >= unitLevelCap(unit.star);
}
constexpr bool isAtEnhanceCap(const Unit& unit) {
    return unit.enhanceLevel >= unitEnhanceCap(unit.tier);
}

/// Gold for the unit's next level; 0 for what has no grade.
int unitLevelPrice(const Unit& unit);
/// Whether its next level can be bought with that much gold.
bool canLevelUp(const Unit& unit, int gold);

/// The experience from one enhance level to the next.
int UpExpMax(UnitGrade grade, int enhanceLevel);
/// How far the unit is on its way to the next enhance level.
float enhancePercent(const Unit& unit);

struct DismantleQuote {
    int honor = 0;
    int gain = 0;  ///< Emeralds or sapphires.

    constexpr bool operator==(const DismantleQuote&) const = default;
};

bool canDismantle(const Unit& unit);
/// An enchant item is there to be fed, so only a unit that fights takes the padlock.
constexpr bool canLock(const Unit& unit) {
    return unit.fights();
}
DismantleQuote dismantleQuote(const Unit& unit);

/// Gems for opening a member's artifact place 1 or 2.
constexpr int artifactPlacePrice(int place) {
    return place == 1 ? 500 : 5000;
}

/// Where a chosen unit goes in the party. Without a position it stays out, and `refusal` may say why.
struct Placement {
    std::optional<int> position;
    std::optional<Message> refusal;
};

Placement placeServant(const UnitInventory& servants, int slot, int member);
/// It takes the member's first empty place, which may yet be closed.
Placement placeArtifact(const UnitInventory& artifacts, int slot, int member);

}  // namespace kestrune::lobby
