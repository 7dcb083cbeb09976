/*
 * Reads one inventory and its party from the store, changes the copy in memory and writes it back.
 * Element 0 of units_ stays an empty unit without a ref, so looking up an absent unit yields an
 * empty one. Party membership is held twice, as a unit's partyMark and as a slot in positions_,
 * and assign() writes both. Loading and put() do not reconcile the two; arrange() does, and it
 * must mend the party before it sorts.
 */
#include "profile/unit_inventory.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>
#include <tuple>

#include "profile/profile_store.h"

namespace kestrune {
namespace {

struct Field {
    key::Name UnitTraits::*name;
    int Unit::*value;
    int max = std::numeric_limits<int>::max();
};

// The id has to stay first, because loadUnit() stops reading at an id of 0.
constexpr Field kFields[] = {
    {&UnitTraits::id, &Unit::id},
    {&UnitTraits::level, &Unit::level},
    {&UnitTraits::exp, &Unit::exp},
    {&UnitTraits::enhanceLevel, &Unit::enhanceLevel},
    {&UnitTraits::enhanceExp, &Unit::enhanceExp},
    {&UnitTraits::partyMark, &Unit::partyMark},
    {&UnitTraits::locked, &Unit::locked, 1},
    {&UnitTraits::star, &Unit::star},
    {&UnitTraits::tier, &Unit::tier, kMaxUnitTier},
};

Unit loadUnit(const ProfileStore& store, const UnitTraits& traits, int slot) {
    Unit unit;
    for (const Field& field : kFields) {
        // A stored tier of 12 becomes 10, a locked value of 5 becomes 1 and a negative level
        // becomes 0.
        unit.*field.value = std::clamp(store.LoadData(traits.*field.name, slot), 0, field.max);
        if (unit.empty()) break;
    }
    // sort() uses the mark as an index into positions_, where one beyond the last position would
    // throw.
    if (unit.partyMark > traits.positionCount) unit.partyMark = 0;
    return unit;
}

// Compares field by field, highest first: id 7 without stars goes before id 6 with nine, and empty
// units end up last.
bool goesBefore(const Unit& first, const Unit& second) {
    const auto rank = [](const Unit& unit) {
        return std::tie(unit.id, unit.star, unit.level, unit.tier, unit.enhanceLevel);
    };
    return rank(first) > rank(second);
}

}  // namespace

UnitInventory::UnitInventory(const ProfileStore& store, const UnitTraits& traits) : traits_(&traits) {
    for (int slot = 1; slot <= kInventorySlots; ++slot) put(slot, loadUnit(store, traits, slot));
    for (int position = 0; position < traits.positionCount; ++position) {
        positions_.push_back(checkedSlot(store.LoadData(traits.position, position)));
    }
}

void UnitInventory::put(int slot, const Unit& unit) {
    if (checkedSlot(slot) == kNoSlot) return;
    // The ref changes only with the id, so a unit put back with a higher level is still found by
    // its old ref. Counting starts at 1, as 0 is UnitRef::None.
    if (unit.id != units_[slot].id) refs_[slot] = unit.empty() ? UnitRef::None : UnitRef{++lastRef_};
    units_[slot] = unit.empty() ? Unit{} : unit;
}

int UnitInventory::add(int id) {
    // With no empty slot the search ends at 101, which becomes kNoSlot, and put() then does
    // nothing.
    const int slot = checkedSlot(std::ranges::find_if(units_.begin() + 1, units_.end(), &Unit::empty) - units_.begin());
    put(slot, {.id = id, .level = 1});
    return slot;
}

int UnitInventory::emptySlots() const {
    return std::ranges::count_if(std::span(units_).subspan(1), &Unit::empty);
}

int UnitInventory::slotOf(UnitRef ref) const {
    // None is found at element 0 and an outdated ref at no element; both give kNoSlot.
    return checkedSlot(std::ranges::find(refs_, ref) - refs_.begin());
}

void UnitInventory::assign(int position, int slot) {
    for (Unit& unit : units_) {
        if (unit.partyMark == position + 1) unit.partyMark = 0;
    }
    positions_.at(position) = kNoSlot;
    if (!(*this)[slot].fights()) return;
    // The unit may come from another position. Slot 5 sent from position 0 to 2 leaves position 0
    // empty, and its mark goes from 1 to 3.
    std::ranges::replace(positions_, slot, kNoSlot);
    positions_[position] = slot;
    units_[slot].partyMark = position + 1;
}

bool UnitInventory::arrange() {
    const auto before = std::pair(units_, positions_);
    mendParty();
    sort();
    return std::pair(units_, positions_) != before;
}

/// Makes marks and positions agree. A mark holds over a position, which keeps its unit only if nobody bears its mark.
void UnitInventory::mendParty() {
    for (int position = 0; position < traits_->positionCount; ++position) {
        const int mark = position + 1;
        const int bearer = checkedSlot(std::ranges::find(units_, mark, &Unit::partyMark) - units_.begin());
        const int ownMark = unitAt(position).partyMark;
        const bool stays = ownMark == mark || (ownMark == 0 && bearer == kNoSlot);
        // If position 0 holds unmarked slot 4 while slot 9 bears mark 1, slot 9 takes over. A unit
        // that stays is assigned too, which gives it a missing mark and clears duplicates of that
        // mark.
        assign(position, stays ? slotAt(position) : bearer);
    }
}

/// Equal units keep their order, so that a locked copy stays ahead of its twin.
void UnitInventory::sort() {
    std::array<int, kInventorySlots> order{};
    std::iota(order.begin(), order.end(), 1);
    std::ranges::stable_sort(order, goesBefore, [this](int slot) -> const Unit& { return units_[slot]; });
    // The loop overwrites slots that it still has to read from, hence the copies. If order[0] is
    // 7, the unit of slot 7 moves to slot 1 with its ref, and a mark of 2 sets positions_[1] to 1.
    const auto units = units_;
    const auto refs = refs_;
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        units_[slot] = units[order[slot - 1]];
        refs_[slot] = refs[order[slot - 1]];
        if (units_[slot].partyMark > 0) positions_.at(units_[slot].partyMark - 1) = slot;
    }
}

void UnitInventory::save(ProfileStore& store) const {
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        for (const Field& field : kFields) store.SaveData_D(traits_->*field.name, units_[slot].*field.value, slot);
    }
    for (int position = 0; position < traits_->positionCount; ++position) {
        store.SaveData_D(traits_->position, positions_[position], position);
    }
    store.flush();
}

// The stored slots must already match those in memory: after an unsaved sort, levels would land in
// other units' records.
void UnitInventory::savePartyLevels(ProfileStore& store) const {
    for (const int slot : positions_) {
        store.SaveData_D(traits_->level, units_[slot].level, slot);
        store.SaveData_D(traits_->exp, units_[slot].exp, slot);
    }
    store.flush();
}

}  // namespace kestrune
