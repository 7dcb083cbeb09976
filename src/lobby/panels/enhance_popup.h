#pragma once

#include "engine/scene/cover.h"
#include "lobby/panels/forge_traits.h"
#include "lobby/panels/unit_cell.h"
#include "lobby/rules/enhancement.h"

namespace kestrune::lobby {

/// The tag of the first material. Those below are the cells of the strip.
inline constexpr int kFirstMaterialTag = 1000;

/// Ten places for materials over a strip of the units that may be fed, and beside them the unit that gains. From the
/// frame on which it opens, nothing that its dimmer darkens, even in part, can be touched; the top bar above the dimmer
/// stays in play, and what the bar opens lies over the popup.
class EnhancePopup {
public:
    EnhancePopup(Ui ui, UnitKind kind);

    /// Sets the popup up for another unit.
    void showTarget(const Unit& target);
    void showCandidate(int cell, const Unit& unit, bool chosen);
    /// The ids of the materials; 0 for a free place.
    void showMaterials(const std::array<int, kMaterialPlaces>& ids);
    /// The unit as it would be after paying that much honor.
    void showPreview(const Unit& outcome, int honor, bool affordable);
    /// Runs the bar through the levels gained.
    void showGain(int levels, float percent);

    void offerChoice(int cell);
    void hideChoice() { upChooseButton->hide(); }

    Cover& enhancePopup;

private:
    void addFrame(Ui ui);
    void addStrip(Ui ui);

    UnitKind kind_;
    Ui ui_;
    Layer* figure_;
    Layer* materials_;
    ScrollView* materialScrollView;
    std::array<UnitCell*, kInventorySlots> materialCell{};
    Button* upChooseButton;
    Bar* enhanceExpBar;
    Label* enhanceCountLabel;
    Label* enhancePlusLabel;
    Label* enhancePercentLabel;
    Label* enhanceCostLabel;
};

}  // namespace kestrune::lobby
