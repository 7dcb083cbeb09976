#pragma once

#include <array>
#include <string>

#include "lobby/rules/units.h"

namespace kestrune::lobby {

/// Nothing for an id that is no unit of that kind.
std::optional<UnitGifts> giftsOf(UnitKind kind, int id);

/// What the strip under the inventory says of one unit by itself.
struct UnitFigures {
    std::string value;  ///< A servant's damage per second, an artifact's defense.
    std::array<std::string, 4> stats;
};

UnitFigures unitFigures(UnitKind kind, const Unit& unit);

/// The abilities of a party unit at an enhance level, one to a line.
std::string abilityFigures(UnitKind kind, int id, int enhanceLevel);

}  // namespace kestrune::lobby
