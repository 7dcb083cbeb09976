#pragma once

#include <string>
#include <vector>

#include "profile/keys.h"

namespace kestrune {

class ProfileStore;

/// Something the player holds a number of. Item k has the texts "ItemName" and "ItemInfo" + (k + 1).
struct InventoryItem {
    key::Name name;
    int index = 0;
    std::string icon;

    bool isSoul() const { return name == key::kElvaneSoul; }
    bool isMaterial() const { return name == key::kMaterial; }
};

/// All 69 in the order of showing: 29 goods, then 40 materials.
const std::vector<InventoryItem>& inventoryItems();

/// How many of each the player holds.
std::vector<int> inventoryCounts(const ProfileStore& store);

}  // namespace kestrune
