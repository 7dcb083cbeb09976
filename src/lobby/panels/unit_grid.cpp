/*
 * Shows the inventory as a scrolling grid of cells, four to a row. The constructor makes a cell
 * for every slot, and show refreshes them all, then moves one shared frame and choose button to
 * the selected slot.
 */
#include "lobby/panels/unit_grid.h"

namespace kestrune::lobby {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = kInventorySlots / kColumns;
constexpr int kPitch = 120;

// Slots count from 1 at the top left, while y grows upwards, so the row is subtracted. Slot 6 is
// in column 1 of the second row, at x 190.
Vec2 placeOfSlot(int slot) {
    return {70 + kPitch * ((slot - 1) % kColumns), 70 + kPitch * (kRows - 1 - (slot - 1) / kColumns)};
}

}  // namespace

UnitGrid::UnitGrid(Ui ui, const UnitScreenTraits& traits)
    : gridScrollView(ui.scrollView(Axis::Vertical, {23, 142, 500, 360}, {500, kRows * kPitch + 25})) {
    const Ui grid = ui.in(gridScrollView.content());
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        const Command select{traits.callback, tagAt(UnitTag::Select, slot)};
        gridCell[slot - 1] = &grid.add<UnitCell>(grid, traits.kind, select).at(placeOfSlot(slot));
    }
    pickHighlight = &grid.image("Common_PickYellow.png", {}).hidden();
    chooseButton_ = &chooseButton(grid, traits.choice);
}

void UnitGrid::show(const UnitInventory& inventory, int selectedSlot) {
    // Cells whose unit is unchanged return at once, so refreshing the whole grid is cheap.
    for (int slot = 1; slot <= kInventorySlots; ++slot) gridCell[slot - 1]->showUnit(inventory[slot]);
    // The frame marks a unit to work on; an enchant item is picked only to read what it is.
    pickHighlight->at(placeOfSlot(selectedSlot)).hidden(!inventory[selectedSlot].fights());
    chooseButton_->at(placeOfSlot(selectedSlot)).hidden(!inventory[selectedSlot].fights());
}

}  // namespace kestrune::lobby
