/*
 * Translates between the three ways of naming loot: the code a monster drops, the index it is
 * tallied under, and the key the profile stores it by. Materials and stones are ranges converted
 * by arithmetic, while the rest are looked up in `kKeepsakes`. `LootTally::addDrop` takes a code,
 * applies the hero's bonus and counts the result by index. `entries` then lists the counts, whose
 * indices lead to an icon through `lootIcon` and to a key through `lootKey`.
 */
#include "battle/rules/loot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "battle/rules/battle_items.h"
#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

/// A keepsake that is neither a stone nor a material.
struct Keepsake {
    LootCode code;
    LootIndex index;
    // Shown on the field at `scale`, whereas `icon` is what `lootIcon` returns for a tally.
    const char* picture;
    float scale;
    const char* icon;
    // Left with a null name for the currencies, so `lootKey` has to rule them out before handing
    // it on.
    LootKey key = {};
    float KnightStatBlock::*bonus = nullptr;  ///< What the hero adds to a drop, in per cent.
};

// clang-format off
constexpr std::array<Keepsake, 11> kKeepsakes{{
    {LootCode::Gold, kLootGold, "Common_Top_Icon06Coin.png", 2.3f, "Common_Icon05Coin.png", {},
     &KnightStatBlock::knight_goldPlusP},
    {LootCode::Emerald, kLootEmerald, "Common_Top_Icon03_Emerald.png", 2, "Common_Top_Icon03_Emerald_B.png"},
    {LootCode::Sapphire, kLootSapphire, "Common_Top_Icon08Sapphire.png", 2, "Common_Top_Icon08Sapphire_B.png"},
    {LootCode::Topaz, kLootTopaz, "Common_Top_Icon02Topaz.png", 2, "Common_Top_Icon02Topaz_B.png"},
    {LootCode::Honor, kLootHonor, "Common_Top_Icon05Soulstone.png", 1.8f, "Common_Icon02Soulstone.png", {},
     &KnightStatBlock::knight_markStat3P},
    {LootCode::Adamant, kLootAdamant, "Common_Top_Icon10Adamantium.png", 2, "Common_Top_Icon10Adamantium_B.png",
     {"DB_Adamant"}},
    {LootCode::Apple, kLootApple, "Common_Top_Icon09Edenapple.png", 2, "Common_Top_Icon09Edenapple_B.png",
     {"DB_Apple"}},
    {LootCode::Star, kLootStar, "Common_Top_Icon01Star.png", 2, "Common_Top_Icon01Star_B.png", {"DB_STAR"}},
    {LootCode::TicketB, kLootTicketB, "Common_SummonStoneB.png", 2, "Common_SummonStoneB_B.png", {"DB_Ticket", 2}},
    {LootCode::TicketA, kLootTicketA, "Common_SummonStoneA.png", 2, "Common_SummonStoneA_B.png", {"DB_Ticket", 1}},
    // Heart pieces come with a clear; no monster drops them.
    {{}, kLootHeartPiece, "Common_YmirHeart.png", 1, "Common_YmirHeart.png", {"DB_HeartPiece"}},
}};
// clang-format on

template <class Value>
const Keepsake* findKeepsake(Value Keepsake::*column, Value value) {
    // The member pointer serves as the projection, so one search covers both the code and the
    // index column. The heart piece's code is 0, which matches no named `LootCode`.
    const auto row = std::ranges::find(kKeepsakes, value, column);
    return row != kKeepsakes.end() ? &*row : nullptr;
}

constexpr bool isMaterial(LootIndex index) {
    // Index 0 stays outside, as `dropLook` uses it for a code it does not know.
    return index >= 1 && index <= 99;
}

constexpr bool isStone(LootIndex index) {
    return index >= kLootFirstStone && index < kLootHeartPiece;
}

std::optional<LootIndex> indexOf(LootCode code) {
    const auto inRange = [code](LootCode first, int firstIndex) {
        return static_cast<LootIndex>(firstIndex + static_cast<int>(code) - static_cast<int>(first));
    };
    // Both ranges keep their distance from the first code: 1005 becomes index 5, and stone 15
    // becomes 111 + 15 - 11 = 115.
    if (code >= LootCode::FirstMaterial && code <= LootCode::LastMaterial) return inRange(LootCode::FirstMaterial, 1);
    if (code >= LootCode::FirstStone && code <= LootCode::LastStone) {
        return inRange(LootCode::FirstStone, kLootFirstStone);
    }
    // Battle items have no row, so they end up without an index, and `addDrop` passes over them.
    const Keepsake* keepsake = findKeepsake(&Keepsake::code, code);
    return keepsake ? std::optional(keepsake->index) : std::nullopt;
}

}  // namespace

DropLook dropLook(LootCode code) {
    if (isBattleItem(code)) return {battleItem(code).picture};
    if (const Keepsake* keepsake = findKeepsake(&Keepsake::code, code)) return {keepsake->picture, keepsake->scale};
    // An unknown code falls back to index 0, which gets "null.png" at scale 1.
    const LootIndex index = indexOf(code).value_or(LootIndex{});
    return {lootIcon(index), isMaterial(index) ? 1.3f : 1};
}

std::string lootIcon(LootIndex index) {
    // File numbers start at 101, so material 7 is "material_107.png". Stones start at 01, so index
    // 115 is "Common_SoulStone05.png".
    if (isMaterial(index)) return fmt::format("material_{:02}.png", index + 100);
    if (isStone(index)) return fmt::format("Common_SoulStone{:02}.png", index - kLootFirstStone + 1);
    const Keepsake* keepsake = findKeepsake(&Keepsake::index, index);
    return keepsake ? keepsake->icon : "null.png";
}

std::optional<LootKey> lootKey(LootIndex index) {
    if (isMaterial(index)) return LootKey{"DB_material", index};
    // Stones are stored from 0 but materials under their own id: index 115 becomes 4, while
    // material 5 stays 5.
    if (isStone(index)) return LootKey{"DB_Compose_Stone", index - kLootFirstStone};
    const Keepsake* keepsake = findKeepsake(&Keepsake::index, index);
    return keepsake && !isCurrency(index) ? std::optional(keepsake->key) : std::nullopt;
}

int withBonus(int amount, float bonusPercent) {
    // A float holds a bonus such as 0.7 a hair too low, which would cost a coin; thousandths hold it exactly.
    const double thousandths = std::round(bonusPercent * 1000.0);
    // With an amount of 1000 and a bonus of 0.7, this adds floor(1000 * 700 / 100000) = 7. The
    // product is a double, so a large amount cannot overflow an int before the clamp.
    return clampToInt(amount + std::floor(amount * thousandths / 100000));
}

void LootTally::add(LootIndex index, int amount) {
    // `at` throws for an index beyond the array, even when the amount is 0 and nothing would be
    // added.
    int& count = counts_.at(static_cast<std::size_t>(index));
    // Counts only ever grow, as zero and negative amounts are ignored. Adding as doubles lets the
    // clamp see a sum beyond the int range.
    if (amount > 0) count = clampToInt(static_cast<double>(count) + amount);
}

void LootTally::add(const LootTally& other) {
    // `entries` returns a separate list, so adding a tally to itself doubles it correctly.
    for (const Entry& entry : other.entries()) add(entry.index, entry.count);
}

void LootTally::addDrop(LootCode code, int amount, const KnightStatBlock& hero) {
    const std::optional<LootIndex> index = indexOf(code);
    if (!index) return;
    const Keepsake* keepsake = findKeepsake(&Keepsake::code, code);
    // Rounding happens on each drop: ten gold drops of 50 at 1 per cent gain nothing, while one of
    // 500 gains 5.
    if (keepsake && keepsake->bonus) amount = withBonus(amount, hero.*keepsake->bonus);
    add(*index, isMaterial(*index) ? 1 : amount);
}

std::vector<LootTally::Entry> LootTally::entries() const {
    std::vector<Entry> counted;
    for (std::size_t index = 0; index < counts_.size(); ++index) {
        if (counts_[index] > 0) counted.push_back({static_cast<LootIndex>(index), counts_[index]});
    }
    return counted;
}

}  // namespace kestrune::battle
