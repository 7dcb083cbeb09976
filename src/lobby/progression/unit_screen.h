#pragma once

#include "lobby/panels/unit_panel.h"

namespace kestrune::lobby {

class GameTitle;

/// The screen of the servants or of the artifacts, and what its buttons do.
class UnitScreen {
public:
    UnitScreen(GameTitle& lobby, UnitKind kind);
    UnitScreen(const UnitScreen&) = delete;

    /// The screen's dispatcher. The tags that it does not know go on to the forge.
    void callback(UnitTag tag);
    void opened();
    void openPage(UnitPage page);

    /// Ends every action that changes the inventory: sorts it, saves it and shows it wherever it counts. Slot numbers
    /// do not outlive this; a `UnitRef` does.
    void saveAndRefresh();
    /// Shows the screen anew.
    void refresh();

    int selectedSlot() const { return selectedSlot_; }
    const Unit& selected() const { return inventory[selectedSlot_]; }
    /// `kNoSlot` selects nothing.
    void select(int slot);

    /// The party position of a place of the member whose tab is chosen. A servant's place is 0.
    int positionOf(int place) const { return member_ * traits.places + place; }

    const UnitScreenTraits& traits;
    UnitInventory& inventory;
    UnitPanel panel;

private:
    bool isDeaf() const;
    void showStats(bool shown);
    void touchCell(int slot);
    void chooseMember(int member);
    void choose();
    void joinParty();
    void leaveParty(int place);
    bool isOpen(int position) const;
    void offerPlace(int place);
    void levelUp(int place);
    void toggleLock();
    void offerDismantling();

    GameTitle& lobby_;
    int selectedSlot_ = kNoSlot;
    int member_ = 0;
};

}  // namespace kestrune::lobby
