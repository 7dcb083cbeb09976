#include "profile/inventory_items.h"

#include <fmt/core.h>

#include "profile/ids.h"
#include "profile/profile_store.h"

namespace kestrune {
namespace {

constexpr int kMaterialsInFamily = 10;

std::vector<InventoryItem> listItems() {
    std::vector<InventoryItem> items{
        {key::kEmeralds, 0, "Common_Top_Icon03_Emerald_B.png"}, {key::kSapphires, 0, "Common_Top_Icon08Sapphire_B.png"},
        {key::kTopaz, 0, "Common_Top_Icon02Topaz_B.png"},       {key::kStars, 0, "Common_Top_Icon01Star_B.png"},
        {key::kApples, 0, "Common_Top_Icon09Edenapple_B.png"},  {key::kAdamant, 0, "Common_Top_Icon10Adamantium_B.png"},
        {key::kSoulStone, 0, "Common_SoulStone01_B.png"},       {key::kSoulStone, 3, "Common_SoulStone04_B.png"},
        {key::kSoulStone, 6, "Common_SoulStone07_B.png"},       {key::kSoulStone, 1, "Common_SoulStone02_B.png"},
        {key::kSoulStone, 4, "Common_SoulStone05_B.png"},       {key::kSoulStone, 7, "Common_SoulStone08_B.png"},
        {key::kSoulStone, 2, "Common_SoulStone03_B.png"},       {key::kSoulStone, 5, "Common_SoulStone06_B.png"},
        {key::kSoulStone, 8, "Common_SoulStone09_B.png"},       {key::kDungeonKeys, 0, "Common_Top_Icon07Key_B.png"},
        {key::kTicket, 2, "Common_SummonStoneB_B.png"},         {key::kTicket, 1, "Common_SummonStoneA_B.png"},
        {key::kTicket, 0, "Common_SummonStoneS_B.png"},         {key::kTicket, 5, "Common_SummonStoneBB_B.png"},
        {key::kTicket, 4, "Common_SummonStoneAA_B.png"},        {key::kTicket, 3, "Common_SummonStoneSS_B.png"},
        {key::kHeartPieces, 0, "Common_YmirHeart.png"},
    };
    for (int soul = 0; soul <= kKnightKinds; ++soul) {
        items.push_back({key::kElvaneSoul, soul, fmt::format("Common_ElvSoul{:02}.png", soul)});
    }
    for (const MaterialId first : {1, 21, 41, 61}) {
        for (MaterialId id = first; id < first + kMaterialsInFamily; ++id) {
            items.push_back({key::kMaterial, id, fmt::format("material_{}.png", 100 + id)});
        }
    }
    return items;
}

}  // namespace

const std::vector<InventoryItem>& inventoryItems() {
    static const std::vector<InventoryItem> items = listItems();
    return items;
}

std::vector<int> inventoryCounts(const ProfileStore& store) {
    std::vector<int> counts;
    for (const InventoryItem& item : inventoryItems()) counts.push_back(store.LoadData(item.name, item.index));
    return counts;
}

}  // namespace kestrune
