/*
 * Two groups of widgets that are made once and then repainted from a unit by show(). For an empty
 * unit both blank their texts, and the level-up controls hide their coin and button as well.
 */
#include "lobby/panels/unit_party_page.h"

#include <fmt/core.h>

#include "app/ui/motions.h"

namespace kestrune::lobby {

LevelUpControls::LevelUpControls(Ui ui, const Layout& layout, Command command)
    : costIcon(ui.image("Common_Top_Icon06Coin.png", layout.coin)),
      costLabel(ui.label(layout.fontSize, layout.coin + Vec2{15, 2}).anchored(anchor::kLeft)),
      levelUpButton(ui.button("Common_Lvup", layout.button, command)),
      levelUpHint(ui.image("Common_Up.png", layout.hint).running(bob({0, 10}, 0.3f)).hidden()) {
    ui.in(levelUpButton).label("MenuInfo30", 18, {61, 27}).fitted(96);
}

void LevelUpControls::show(const Unit& unit, int gold) {
    const int price = unitLevelPrice(unit);
    costLabel.setText(unit.empty() ? "" : std::to_string(price));
    // Gold equal to the price is enough: 500 of 500 stays white, 499 turns red.
    costLabel.setColor(gold >= price ? kWhite : kRed);
    costIcon.setVisible(!unit.empty());
    levelUpButton.setVisible(!unit.empty());
    levelUpHint.setVisible(canLevelUp(unit, gold));
}

EnhanceGauge::EnhanceGauge(Ui ui, Vec2 at, Vec2 plusAt)
    : expBack(ui.image("Common_ExpBar.png", at)),
      expBar(ui.bar("Common_ExpBar02.png", at)),
      expLabel(ui.label(12, at)),
      plusLabel(ui.label(18, plusAt).anchored(anchor::kRight).tinted(kBlue)) {}

void EnhanceGauge::show(const Unit& unit) {
    // Strictly above the tier's cap: with a cap of 30, level 30 still shows its number and 31
    // reads "MAX".
    const bool beyondCap = unit.enhanceLevel > unitEnhanceCap(unit.tier);
    expBar.setPercent(enhancePercent(unit));
    expLabel.setText(unit.empty() ? "" : fmt::format("{:.1f}%", enhancePercent(unit)));
    plusLabel.setText(unit.empty() ? "" : beyondCap ? "MAX" : numbered("+", unit.enhanceLevel));
}

}  // namespace kestrune::lobby
