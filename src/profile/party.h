#pragma once

#include <array>

#include "profile/stats/party_stats.h"
#include "profile/unit_inventory.h"

namespace kestrune {

/// A hero as stored, with its star and tier brought into their ranges.
Knight loadKnight(const ProfileStore& store, KnightKind kind);
std::array<Knight, kKnightKinds> loadAllKnights(const ProfileStore& store);
Blessings loadBlessings(const ProfileStore& store);

/// A copy of all that decides how the party fights.
struct Party {
    /// Loads it. A kind or a slot out of range reads as an empty place.
    explicit Party(const ProfileStore& store);

    /// Reads the heroes and the blessings again, and leaves the inventories as they are.
    void reloadKnights(const ProfileStore& store);

    /// Party slot 0..2.
    PartyMember member(int slot) const;
    PartyStats stats() const;

    std::array<Knight, kPartySize> knights;
    UnitInventory servants;
    UnitInventory artifacts;
    Blessings blessings;
};

}  // namespace kestrune
