/*
 * Builds the bag as one hidden cover; afterwards opening and paging toggle visibility, and
 * describing fills in a strip made beforehand. buildGrids walks inventoryItems() once, gives each
 * kind a picture and a count label on its page, and notes in itemsOnPage_ which kind stands in
 * which slot. describe reads that table the other way, from a touched slot of the chosen tab to
 * the kind. The open page is not stored apart from the tab bar's choice, so changing page goes
 * through showPage, which keeps tabs, grids and strip in step.
 */
#include "app/ui/inventory_popup.h"

#include <fmt/core.h>

#include "app/ui/colors.h"
#include "engine/core/numbers.h"
#include "profile/amounts.h"
#include "profile/inventory_items.h"

namespace kestrune {
namespace {

// With 45 slots this makes three rows, and slotPlace derives both column and row from it.
constexpr int kColumns = 15;
constexpr std::array<Vec2, 2> kTabPlaces{{{449, 557}, {687, 557}}};
// Kept under the 73 points between columns, so that a long count does not run into its neighbour.
constexpr float kWidestCount = 68;
/// The dimmed band behind the tabs and the grid, from just under the top bar, and the strip below it. The strip ends
/// above the battle's column of skill buttons, which stay whole and in play while the bag is open.
constexpr Rect kBand{0, 284, kWidth, 310};
// The top edge is 220 + 80 = 300, so the strip overlaps the band, which begins at 284, by 16
// points.
constexpr Rect kStrip{0, 220, kWidth, 80};
constexpr float kStripPictureHeight = 86;
/// How far below the strip's top edge the item's name and its description begin.
constexpr float kNameDrop = 14;
constexpr float kInfoDrop = 38;
constexpr Vec2 kStripIcon{56, kStrip.centre().y};

// Shared by the grid and the strip, so that a soul's icon has the same reduced size in both.
float iconScale(const InventoryItem& item) {
    return item.isSoul() ? 0.45f : 1;
}

}  // namespace

InventoryPopup::InventoryPopup(Ui scene, const InventoryStyle& style)
    : inventoryLayer(scene.add<Cover>().covering({kBand}).onBack(Cover::Back::PassOn).hidden()), texts_(scene.texts()) {
    const Ui ui = scene.in(inventoryLayer);
    ui.image("Common_BgBlack90.png", {0, kBand.centre().y}).anchored(anchor::kLeft).scaled({kWidth + 50, kBand.height});
    // The order of the two tabs must follow Page, because page() casts the chosen index straight
    // to it.
    tabs_.add(ui, "Common_MenuButton", kTabPlaces[0], {style.menu, InventoryTag::ItemsTab});
    tabs_.add(ui, "Common_MenuButton", kTabPlaces[1], {style.menu, InventoryTag::MaterialsTab});
    for (std::size_t tab = 0; tab < kTabPlaces.size(); ++tab) ui.label(style.tabKeys[tab], 16, kTabPlaces[tab]);
    // One set of buttons serves both pages and includes the empty slots. The tag is a slot, not a
    // kind, so describe has to look up what stands there.
    for (int slot = 0; slot < kSlots; ++slot) {
        ui.button(ButtonFaces{.normal = "Main_ItemSlot.png"}, slotPlace(slot), {kInventoryInfo, slot});
    }
    if (style.marksSlot) inventorySlotCursor = &ui.image("Main_ItemSlotSelect.png", slotPlace(0));
    buildStrip(ui);
    buildGrids(ui, style.smallSouls);
    closeButton(ui, {1100, 593}, {style.menu, InventoryTag::Close}).scaled(0.7f);
    // This comes last because it uses the grids and the strip, whose pointers are null until they
    // are built.
    showPage(Page::Items);
}

Vec2 InventoryPopup::slotPlace(int slot) {
    // Slot 17 is column 2 of row 1, which gives {56 + 146, 487 - 75} = {202, 412}. Rows run
    // downwards as y falls.
    return {56 + 73 * (slot % kColumns), 487 - 75 * (slot / kColumns)};
}

void InventoryPopup::buildStrip(Ui popup) {
    std::vector<std::string> icons;
    // The icons keep the order of inventoryItems(), so a kind's number is also its picture's
    // number in choose.
    for (const InventoryItem& item : inventoryItems()) icons.push_back(item.icon);

    inventoryInfoLayer = &popup.add<Cover>().covering({kStrip}).onBack(Cover::Back::PassOn);
    const Ui ui = popup.in(*inventoryInfoLayer);
    ui.image("Common_InvenInfo.png", {kMiddle, kStrip.centre().y})
        .scaled({kWidth + 50, kStrip.height / kStripPictureHeight});
    ui.image("Main_ItemSlot.png", kStripIcon);
    inventoryIcon = &ui.oneOf(std::move(icons), kStripIcon);
    inventoryNameLabel =
        &ui.label(14, {111, kStrip.top() - kNameDrop}).anchored(anchor::kTopLeft).outlined(0).tinted(kYellow);
    inventoryInfoLabel = &ui.label(14, {111, kStrip.top() - kInfoDrop}).anchored(anchor::kTopLeft).outlined(0);
}

void InventoryPopup::buildGrids(Ui popup, bool smallSouls) {
    for (Layer*& grid : inventoryGridLayer) grid = &popup.layer();
    for (const InventoryItem& item : inventoryItems()) {
        const std::size_t page = rowOf(item.isMaterial() ? Page::Materials : Page::Items);
        const Ui ui = popup.in(*inventoryGridLayer[page]);
        // The page's list still lacks this item, so its size is the next free slot, and each page
        // fills from slot 0.
        const Vec2 place = slotPlace(static_cast<int>(itemsOnPage_[page].size()));
        if (smallSouls && item.isSoul()) {
            ui.image(fmt::format("play_ElvSoul{:02}.png", item.index), place).scaled(0.7f);
        } else {
            ui.image(item.icon, place).scaled(iconScale(item));
        }
        // The label count before the push is this item's kind. If the first material is the fourth
        // item, the Materials page records kind 3 in slot 0.
        itemsOnPage_[page].push_back(static_cast<int>(inventoryCountLabel.size()));
        inventoryCountLabel.push_back(&ui.label(14, place - Vec2{0, item.isMaterial() ? 24 : 25}).fitted(kWidestCount));
    }
}

void InventoryPopup::close() {
    inventoryLayer.hide();
    // Hidden as well, so that the bag does not open again with an old description. The chosen page
    // stays as it was.
    inventoryInfoLayer->hide();
}

void InventoryPopup::showPage(Page page) {
    tabs_.choose(rowOf(page));
    for (Layer* grid : inventoryGridLayer) grid->setVisible(grid == inventoryGridLayer[rowOf(page)]);
    // The description belongs to a slot of the page being left.
    inventoryInfoLayer->hide();
}

void InventoryPopup::showCounts(const std::vector<int>& counts) {
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        // Labels are indexed by kind across both pages. A shorter list leaves the remaining labels
        // unchanged, and a longer one makes at() throw.
        inventoryCountLabel.at(kind)->setText(commaNumber(counts[kind]));
    }
}

bool InventoryPopup::describe(int slot) {
    const std::vector<int>& kinds = itemsOnPage_[tabs_.chosen()];
    // Slots fill without gaps, so on a page of 20 items slots 0 to 19 are filled and 20 is empty.
    const bool filled = slot >= 0 && slot < std::ssize(kinds);
    inventoryInfoLayer->setVisible(filled);
    if (!filled) return false;

    if (inventorySlotCursor) inventorySlotCursor->setPosition(slotPlace(slot));
    const int kind = kinds[static_cast<std::size_t>(slot)];
    inventoryIcon->choose(kind);
    // The scale is set on the holder, since choose replaces the sprite inside it.
    inventoryIcon->setScale(iconScale(inventoryItems()[static_cast<std::size_t>(kind)]));
    // Kinds count from 0 but the text keys from 1, so kind 0 asks for number 1.
    inventoryNameLabel->setText(texts_[numbered("ItemName", kind + 1)]);
    inventoryInfoLabel->setText(texts_[numbered("ItemInfo", kind + 1)]);
    return true;
}

}  // namespace kestrune
