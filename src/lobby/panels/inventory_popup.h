/*
 * Creates a layer that starts hidden and keeps a reference to it for whoever holds the popup.
 */
#pragma once

#include "app/ui/ui.h"
#include "profile/profile_store.h"

namespace kestrune::lobby {

class InventoryPopup {
public:
    explicit InventoryPopup(Ui ui) : inventoryPopup(ui.layer().hidden()) {}
    void open() {}
    void showPage(int) {}
    void choose(int) {}
    void showCounts(const ProfileStore&) {}

    Layer& inventoryPopup;
};

}  // namespace kestrune::lobby
