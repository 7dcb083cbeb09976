/*
 * Lays out the bar once and keeps pointers to the parts that change, which the show methods then
 * overwrite. The text table is held by reference and so must outlive the bar.
 */
#include "battle/panels/top_bar.h"

#include <fmt/core.h>

#include "app/ui/colors.h"
#include "app/ui/inventory_popup.h"
#include "app/ui/motions.h"
#include "battle/scene/commands.h"

namespace kestrune::battle {

TopBar::TopBar(Ui ui) : texts_(ui.texts()) {
    // The frame, the filling and the figure share this point, so they move together.
    constexpr Vec2 kExp{97, 586};
    ui.image("Common_BgItem.png", {0, 616}).anchored(anchor::kLeft).scaled({kWidth + 50, 1});
    ui.image("Common_MainBar01.png", {41, 608});
    levelLabel = &ui.label(14, {66, 604}).anchored(anchor::kLeft).tinted(kYellow);
    ui.image("Common_EnergyBar.png", kExp);
    expBar = &ui.bar("Common_EnergyEXP.png", kExp);
    expLabel = &ui.label(12, kExp);

    ui.button("Common_Inventory", {628, 617}, {kMenuCallback, InventoryTag::Open}).run(pulse(1.1f, 0.9f, 0.2f));
    cashLabel = &iconWithAmount(ui, "Common_Top_Icon04Diamond.png", {678, 615}, 15);
    honorLabel = &iconWithAmount(ui, "Common_Top_Icon05Soulstone.png", {798, 615}, 15);
    goldLabel = &iconWithAmount(ui, "Common_Top_Icon06Coin.png", {957, 615}, 15);
    pauseButton = &ui.button("Play_Pause", {kWidth - 27, 616}, {kMenuCallback2, MenuTag::Pause});
}

// The bar gets the exact value and the text one decimal: 37.46 reads "37.5%". The text also
// replaces a "MAX" set earlier.
void TopBar::showAccount(int level, float percent) {
    levelLabel->setText(texts_.format("playInfo30", level));
    expBar->setPercent(percent);
    expLabel->setText(fmt::format("{:.1f}%", percent));
}

// A balance without a label fails all three tests and changes nothing.
void TopBar::showBalance(Balance balance, const std::string& text) {
    if (balance == Balance::Gems) cashLabel->setText(text);
    if (balance == Balance::Honor) honorLabel->setText(text);
    if (balance == Balance::Gold) goldLabel->setText(text);
}

}  // namespace kestrune::battle
