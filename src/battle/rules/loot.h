#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "profile/stats/knight_stat_block.h"

namespace kestrune::battle {

/// What a monster can drop. Stones and materials are ranges: see `stoneCode` and `materialCode`.
enum class LootCode {
    Gold = 1,
    Emerald,
    Sapphire,
    Topaz,
    Adamant,
    Apple,
    Star,
    TicketB = 9,
    TicketA,
    FirstStone,
    LastStone = 19,

    // Battle items, which take effect when the hero touches them.
    DoubleShot = 26,
    ThunderBomb,
    WindBomb,
    Dash,
    DashGauge,
    SmallMana,
    Mana,
    LargeMana,
    SmallHeal,
    Heal,
    LargeHeal,

    Honor = 99,
    FirstMaterial = 1001,
    LastMaterial = 1099,
};

/// The compose stone of `element` 0..2 and `tier` 1..3.
constexpr LootCode stoneCode(int element, int tier) {
    return static_cast<LootCode>(static_cast<int>(LootCode::FirstStone) + 3 * element + tier - 1);
}

/// The material with the id 1..99.
constexpr LootCode materialCode(int id) {
    return static_cast<LootCode>(static_cast<int>(LootCode::FirstMaterial) + id - 1);
}

/// Everything else is a keepsake, which is counted as it drops.
constexpr bool isBattleItem(LootCode code) {
    return code >= LootCode::DoubleShot && code <= LootCode::LargeHeal;
}

/// A place in a tally. 1..99 are the materials by id, 111..119 the compose stones by kind.
enum LootIndex : int {
    kLootAdamant = 101,
    kLootApple,
    kLootStar,
    kLootTicketB,
    kLootTicketA,
    kLootGold,
    kLootEmerald,
    kLootSapphire,
    kLootTopaz,
    kLootHonor,
    kLootFirstStone,
    kLootHeartPiece = 120,
};

/// Currencies go through the wallet, and the result shows them apart from the items.
constexpr bool isCurrency(LootIndex index) {
    return index >= kLootGold && index <= kLootHonor;
}

/// How a drop looks on the field.
struct DropLook {
    std::string picture;
    float scale = 1;
};

DropLook dropLook(LootCode code);

/// The icon of a tally in the floor's strip and on the result.
std::string lootIcon(LootIndex index);

struct LootKey {
    const char* name;
    int index = 0;
};

/// Where the profile keeps a tally; nothing for the currencies.
std::optional<LootKey> lootKey(LootIndex index);

/// A drop with a bonus of the hero's, rounded down.
int withBonus(int amount, float bonusPercent);

/// The keepsakes of a floor or of a run. Counts stop at the int limit.
class LootTally {
public:
    struct Entry {
        LootIndex index;
        int count;

        bool operator==(const Entry&) const = default;
    };

    void add(LootIndex index, int amount);
    void add(const LootTally& other);
    /// Counts a drop: gold and honor with the hero's bonus on each, a material as one whatever the amount, a battle
    /// item not at all.
    void addDrop(LootCode code, int amount, const KnightStatBlock& hero);

    int operator[](LootIndex index) const { return counts_.at(static_cast<std::size_t>(index)); }
    /// Everything counted, in the order of the indices.
    std::vector<Entry> entries() const;

private:
    std::array<int, kLootHeartPiece + 1> counts_{};
};

inline constexpr int kLootStripSpacing = 122;

/// How far right of the screen's middle entry `place` of `count` stands in the floor's strip.
constexpr int lootStripOffset(int place, int count) {
    if (count % 2 == 0) return (kLootStripSpacing / 2 + kLootStripSpacing * (place / 2)) * (place % 2 == 0 ? -1 : 1);
    return kLootStripSpacing * ((place + 1) / 2) * (place % 2 == 0 ? 1 : -1);
}

}  // namespace kestrune::battle
