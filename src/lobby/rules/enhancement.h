#pragma once

#include <vector>

#include "profile/unit_inventory.h"

namespace kestrune::lobby {

inline constexpr int kMaterialPlaces = 10;
using Materials = std::array<UnitRef, kMaterialPlaces>;

/// What feeding gives, and the honor that it costs.
struct Feed {
    int sumExp = 0;
    int sumCoin = 0;
    int count = 0;
};

/// The units that may be fed, weakest first.
std::vector<UnitRef> feedCandidates(const UnitInventory& inventory);

/// Those that are gone, locked or in the party count for nothing.
Feed feedOf(const UnitInventory& inventory, const Materials& materials);

/// The unit after that much experience. What is left over at the cap is lost.
Unit enhanced(Unit unit, int exp);

}  // namespace kestrune::lobby
