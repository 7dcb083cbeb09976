/*
 * Overwrites parts of a first profile with the values of a player far into the game, so
 * writeFirstProfile has to come before everything else here.
 */
#pragma once

#include "profile/first_profile.h"
#include "profile/unit_inventory.h"

namespace kestrune::lobby {

/// Everything is unlocked, and both inventories are full.
inline void writeLateProfile(ProfileStore profile) {
    writeFirstProfile(profile);
    profile.set(flag::kStory, 200);
    profile.set(flag::kReview, 5);
    profile.SaveData(key::kAccountLevel, 80);
    for (const UnitTraits* traits : {&kServantTraits, &kArtifactTraits}) {
        UnitInventory inventory(profile, *traits);
        // Slots count from 1. Ids cycle through 31 to 36 and levels through 1 to 30: slot 7 gets
        // id 32 and level 8.
        for (int slot = 1; slot <= kInventorySlots; ++slot)
            inventory.put(slot, {.id = slot % 6 + 31, .level = slot % 30 + 1});
        inventory.save(profile);
    }
    for (int slot = 0; slot < kPartySize; ++slot) {
        profile.SaveData(key::kPartyKnight, slot, slot);
        for (const key::Name name : {key::kKnightLevel, key::kKnightStar}) profile.SaveData(name, 1, slot + 1);
    }
}

}  // namespace kestrune::lobby
