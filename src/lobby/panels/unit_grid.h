#pragma once

#include "lobby/panels/unit_cell.h"
#include "profile/unit_inventory.h"

namespace kestrune::lobby {

/// An inventory as a list that scrolls, four cells to a row.
class UnitGrid {
public:
    UnitGrid(Ui ui, const UnitScreenTraits& traits);

    void show(const UnitInventory& inventory, int selectedSlot);

    ScrollView& gridScrollView;

private:
    std::array<UnitCell*, kInventorySlots> gridCell{};
    Sprite* pickHighlight;
    Button* chooseButton_;
};

}  // namespace kestrune::lobby
