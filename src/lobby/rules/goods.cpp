/*
 * Maps a good to its balance counter, its index within that counter and its icons. Single goods
 * are listed one by one, while soul stones, tickets, materials and hero souls come from loops
 * whose order must match the numbers in `Good`. The table is built at the first lookup and is only
 * read after that.
 */
#include "lobby/rules/goods.h"

#include <fmt/core.h>

#include <map>

namespace kestrune::lobby {
namespace {

using GoodTable = std::map<Good, GoodInfo>;

constexpr int kSoulStoneKinds = 9;
constexpr int kMaterialsInBand = 10;
constexpr float kSoulIconScale = 0.4f;

void addFamilies(GoodTable& table) {
    for (SoulStoneKind kind = 0; kind < kSoulStoneKinds; ++kind) {
        const std::string stem = fmt::format("Common_SoulStone{:02}", kind + 1);
        // Kind 0 shows `Common_SoulStone01_B.png` in a list of rewards and
        // `Common_SoulStone01.png` as a price.
        table[soulStone(kind)] = {key::kSoulStone, kind, stem + "_B.png", stem + ".png"};
    }
    // The grades must stand in the order of the codes from `TicketS` to `TicketBB`, since the
    // position gives both the code and the index.
    for (TicketKind kind = 0; const char* grade : {"S", "A", "B", "SS", "AA", "BB"}) {
        table[ticket(kind)] = {key::kTicket, kind, fmt::format("Common_SummonStone{}.png", grade)};
        ++kind;
    }
    // The second codes of the summon stones count the same stones as the first.
    for (Good code = Good::SecondTicketB; const TicketKind kind : {2, 1, 5, 4, 3}) {
        // Has to follow the loop above, because `at` throws for a ticket that is not in the table
        // yet. Code 33 copies ticket 2, the B stone, with its counter and index.
        table[code] = table.at(ticket(kind));
        code = code + 1;
    }
    for (const MaterialId first : {1, 21, 41, 61}) {
        for (MaterialId id = first; id < first + kMaterialsInBand; ++id) {
            // Ids 1 to 10, 21 to 30, 41 to 50 and 61 to 70 get a row, and the ids between them
            // read as unknown. Material 21 shows `material_121.png`.
            table[material(id)] = {key::kMaterial, id, fmt::format("material_{}.png", 100 + id)};
        }
    }
    // The end is included: 0 is `CommonSouls` itself, so there is one row more than there are
    // heroes.
    for (int hero = 0; hero <= kKnightKinds; ++hero) {
        const std::string icon = fmt::format("Common_ElvSoul{:02}.png", hero);
        // The icon is repeated as the price icon only to reach the scale, which is the last field.
        table[Good::CommonSouls + hero] = {key::kElvaneSoul, hero, icon, icon, kSoulIconScale};
    }
}

GoodTable allGoods() {
    GoodTable table{
        {Good::Stars, {key::kStars, 0, "Common_Icon01Star.png"}},
        {Good::Honor, {key::kHonor, 0, "Common_Icon02Soulstone.png"}},
        {Good::Keys, {key::kDungeonKeys, 0, "Common_Icon03Key.png"}},
        {Good::Gems, {key::kGems, 0, "Common_Icon04Diamond.png"}},
        {Good::Gold, {key::kGold, 0, "Common_Icon05Coin.png"}},
        {Good::Topaz, {key::kTopaz, 0, "Common_Icon03Topaz.png"}},
        {Good::Emeralds, {key::kEmeralds, 0, "Common_Top_Icon03_Emerald_B.png"}},
        {Good::Sapphires, {key::kSapphires, 0, "Common_Top_Icon08Sapphire_B.png"}},
        {Good::Apples, {key::kApples, 0, "Common_Top_Icon09Edenapple_B.png"}},
        {Good::Adamant, {key::kAdamant, 0, "Common_Top_Icon10Adamantium_B.png"}},
        {Good::HeartPieces, {key::kHeartPieces, 0, "Common_YmirHeart.png"}},
        {Good::ServantItemB, {.icon = "Common_EnchantServantB.png"}},
        {Good::ServantItemA, {.icon = "Common_EnchantServantA.png"}},
        {Good::ServantItemS, {.icon = "Common_EnchantServantS.png"}},
        {Good::ArtifactItemB, {.icon = "Common_EnchantArtefactB.png"}},
        {Good::ArtifactItemA, {.icon = "Common_EnchantArtefactA.png"}},
        {Good::ArtifactItemS, {.icon = "Common_EnchantArtefactS.png"}},
    };
    addFamilies(table);
    return table;
}

}  // namespace

const GoodInfo& infoOf(Good kind) {
    // Both statics live until the program ends, so callers can hold the reference. Unknown kinds
    // share one empty row.
    static const GoodTable table = allGoods();
    static const GoodInfo nothing;
    const auto row = table.find(kind);
    return row == table.end() ? nothing : row->second;
}

}  // namespace kestrune::lobby
