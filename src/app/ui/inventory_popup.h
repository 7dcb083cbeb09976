#pragma once

#include <array>
#include <vector>

#include "app/ui/widgets.h"
#include "engine/scene/cover.h"

namespace kestrune {

/// The popup's tags of its scene's menu dispatcher.
enum class InventoryTag { Open = 1, Close, ItemsTab, MaterialsTab };

/// Its tag is the inventory's slot.
inline constexpr Dispatcher kInventoryInfo{"InventoryInfo"};

/// What the battle and the lobby do differently.
struct InventoryStyle {
    Dispatcher menu;
    std::array<std::string_view, 2> tabKeys;
    bool smallSouls = false;  ///< The grid shows the souls as they drop in battle.
    bool marksSlot = false;   ///< A cursor stands on the slot that is described.
};

/// All that the player holds, on two pages, with a strip that describes the item touched.
class InventoryPopup {
public:
    enum class Page { Items, Materials };
    static constexpr int kSlots = 45;

    InventoryPopup(Ui scene, const InventoryStyle& style);

    /// The centre of slot 0..44.
    static Vec2 slotPlace(int slot);

    /// It passes the back key on, unless its scene gives it a command.
    Cover& inventoryLayer;

    bool isOpen() const { return inventoryLayer.isVisible(); }
    void open() { inventoryLayer.show(); }
    void close();
    Page page() const { return static_cast<Page>(tabs_.chosen()); }
    void showPage(Page page);
    /// One count for each of `inventoryItems`.
    void showCounts(const std::vector<int>& counts);
    /// Describes the item in a slot of the open page. An empty slot hides the strip and gives false.
    bool describe(int slot);

private:
    void buildStrip(Ui popup);
    void buildGrids(Ui popup, bool smallSouls);

    const TextTable& texts_;
    TabBar tabs_;
    std::array<Layer*, 2> inventoryGridLayer{};
    std::array<std::vector<int>, 2> itemsOnPage_;
    std::vector<Label*> inventoryCountLabel;
    Layer* inventoryInfoLayer = nullptr;
    Sprite* inventorySlotCursor = nullptr;
    OneOf* inventoryIcon = nullptr;
    Label* inventoryNameLabel = nullptr;
    Label* inventoryInfoLabel = nullptr;
};

}  // namespace kestrune
