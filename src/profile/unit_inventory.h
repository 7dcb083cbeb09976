#pragma once

#include <array>
#include <vector>

#include "profile/keys.h"
#include "profile/unit.h"

namespace kestrune {

class ProfileStore;

inline constexpr int kInventorySlots = 100;
inline constexpr int kNoSlot = 0;

/// Any slot but 1..100 is none.
constexpr int checkedSlot(int slot) {
    return slot >= 1 && slot <= kInventorySlots ? slot : kNoSlot;
}

/// All that tells the servants' inventory from the artifacts'.
struct UnitTraits {
    key::Name id, level, exp, enhanceLevel, enhanceExp, partyMark, locked, star, tier;
    key::Name position;
    int positionCount;
};

inline constexpr UnitTraits kServantTraits{
    key::kServantId,         key::kServantLevel,     key::kServantExp,    key::kServantEnhanceLevel,
    key::kServantEnhanceExp, key::kServantPartyMark, key::kServantLocked, key::kServantStar,
    key::kServantTier,       key::kPartyServant,     kPartySize};

inline constexpr UnitTraits kArtifactTraits{
    key::kArtifactId,         key::kArtifactLevel,     key::kArtifactExp,    key::kArtifactEnhanceLevel,
    key::kArtifactEnhanceExp, key::kArtifactPartyMark, key::kArtifactLocked, key::kArtifactStar,
    key::kArtifactTier,       key::kPartyArtifact,     kArtifactPositions};

/// Names one unit of an inventory wherever a sort moves it, and none once that unit is gone.
enum class UnitRef { None };

/// A copy of the player's servants or artifacts, in slots 1..100, and of which of them stand in the party.
class UnitInventory {
public:
    /// Loads the inventory. Stored values are brought into their ranges, so they are safe as indices.
    UnitInventory(const ProfileStore& store, const UnitTraits& traits);

    const UnitTraits& traits() const { return *traits_; }

    /// The unit in `slot`; an empty one for no slot.
    const Unit& operator[](int slot) const { return units_[checkedSlot(slot)]; }
    /// Replaces what `slot` holds. No slot takes nothing.
    void put(int slot, const Unit& unit);
    /// Puts a new unit of level 1 into the first empty slot. Returns that slot, or `kNoSlot` when there is none.
    int add(int id);
    int emptySlots() const;

    UnitRef refTo(int slot) const { return refs_[checkedSlot(slot)]; }
    int slotOf(UnitRef ref) const;
    const Unit& operator[](UnitRef ref) const { return (*this)[slotOf(ref)]; }

    /// The slot that stands at a party position, or `kNoSlot`.
    int slotAt(int position) const { return positions_.at(position); }
    const Unit& unitAt(int position) const { return (*this)[slotAt(position)]; }
    /// Sends the unit in `slot` to a party position, in place of the one there. `kNoSlot` leaves the position empty.
    void assign(int position, int slot);

    /// Sorts the best to the front; the party follows its units. Returns whether anything changed.
    bool arrange();

    /// Writes every slot and the party positions, with one flush.
    void save(ProfileStore& store) const;
    /// Writes the level and experience of the party's units only.
    void savePartyLevels(ProfileStore& store) const;

private:
    void mendParty();
    void sort();

    const UnitTraits* traits_;
    std::array<Unit, kInventorySlots + 1> units_{};
    std::array<UnitRef, kInventorySlots + 1> refs_{};
    int lastRef_ = 0;
    std::vector<int> positions_;
};

}  // namespace kestrune
