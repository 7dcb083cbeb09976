#include "profile/unit_inventory.h"

#include <algorithm>
#include <limits>

#include "profile/profile_store.h"

namespace kestrune {
namespace {

struct Field {
    key::Name UnitTraits::*name;
    int Unit::*value;
    int max = std::numeric_limits<int>::max();
};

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
        unit.*field.value = std::clamp(store.LoadData(traits.*field.name, slot), 0, field.max);
        if (unit.empty()) break;
    }
    if (unit.partyMark > traits.positionCount) unit.partyMark = 0;
    return unit;
}

}  // namespace

UnitInventory::UnitInventory(const ProfileStore& store, const UnitTraits& traits) : traits_(&traits) {
    for (int slot = 1; slot <= kInventorySlots; ++slot) units_[slot] = loadUnit(store, traits, slot);
    for (int position = 0; position < traits.positionCount; ++position) {
        positions_.push_back(checkedSlot(store.LoadData(traits.position, position)));
    }
}

void UnitInventory::put(int slot, const Unit& unit) {
    if (checkedSlot(slot) != kNoSlot) units_[slot] = unit.empty() ? Unit{} : unit;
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

void UnitInventory::savePartyLevels(ProfileStore& store) const {
    for (const int slot : positions_) {
        store.SaveData_D(traits_->level, units_[slot].level, slot);
        store.SaveData_D(traits_->exp, units_[slot].exp, slot);
    }
    store.flush();
}

}  // namespace kestrune
