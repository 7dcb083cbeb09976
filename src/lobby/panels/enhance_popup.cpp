#include "lobby/panels/enhance_popup.h"

#include <fmt/core.h>

#include "engine/time/actions.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

constexpr float kCellPitch = 135;

constexpr Vec2 placeOfMaterial(int place) {
    return {163 + 67 * place, 389};
}

Command closeOf(UnitKind kind) {
    return {traitsOf(kind).callback, forgeTraitsOf(kind).closeEnhance};
}

/// The experience bar, and the line of the plus level above it.
constexpr float kBarY = 243;
constexpr float kPlusY = 267;

}  // namespace

EnhancePopup::EnhancePopup(Ui ui, UnitKind kind)
    : enhancePopup(modalLayer(ui, closeOf(kind)).coveringItsPictures().scaled(0)),
      kind_(kind),
      ui_(ui.in(enhancePopup)) {
    const Dispatcher callback = traitsOf(kind).callback;
    addFrame(ui_);
    addStrip(ui_);
    materials_ = &ui_.layer();
    figure_ = &ui_.layer();
    ui_.image("Common_ExpBar.png", {912, kBarY});
    enhanceExpBar = &ui_.bar("Common_ExpBar02.png", {912, kBarY});
    // The caption follows the plus level on its line, and both sit low, just above the bar: the hand of the lesson bobs
    // over the unit, above them, to point at the enhance button, and the rings of the highest grade fill the space
    // above.
    ui_.label("Servant17", 16, {966, kPlusY}).anchored(anchor::kLeft).fitted(86);
    ui_.button("Common_Coin", {907, 209}, {callback, UnitTag::Enhance});
    enhanceCostLabel = &ui_.label(14, {917, 210}).fitted(76);
    // Clear of the hand that the servants lesson bobs over the first unit of the list to point at it.
    enhanceCountLabel = &ui_.label(16, {265, 448}).anchored(anchor::kLeft).tinted(kGreen);
    enhancePlusLabel = &ui_.label(22, {912, kPlusY}).tinted(kBlue);
    enhancePercentLabel = &ui_.label(12, {912, kBarY});
    closeButton(ui_, {1045, 462}, closeOf(kind));
}

void EnhancePopup::addFrame(Ui ui) {
    constexpr int kStrips = 43;
    // The lock and the page tabs of the screen stand a little above its edge: darkened, they are out of play.
    enhancePopup.darkeningWith(ui.image("Common_BgBlack80.png", {kPopupMiddle, 285}).scaled({20, 8.93f}));
    ui.image("Common_StoreBg.png", {106, 328});
    for (int strip = 0; strip < kStrips; ++strip) ui.image("Common_StoreBgCenter.png", {153 + 20 * strip, 328});
    ui.image("Common_StoreBg.png", {1032, 328}).flipped();
    ui.image("Common_Title.png", {569, 470});
    ui.label(forgeTraitsOf(kind_).enhanceTitle, 27, {569, 467});
    ui.image("Common_StoreBgBlank.png", {293, 275});
    ui.image("Common_StoreBgBlank.png", {635, 275}).flipped();
    for (int place = 0; place < kMaterialPlaces; ++place) ui.image("Common_SlotEmpty02.png", placeOfMaterial(place));
}

void EnhancePopup::addStrip(Ui ui) {
    const ForgeTraits& traits = forgeTraitsOf(kind_);
    materialScrollView = &ui.scrollView(Axis::Horizontal, {124, 213, 680, 127}, {kCellPitch * kInventorySlots, 127});
    ui = ui.in(materialScrollView->content());
    for (int cell = 0; cell < kInventorySlots; ++cell) {
        materialCell[cell] =
            &ui.add<UnitCell>(ui, kind_, Command{traits.enchant, cell}).at({67 + kCellPitch * cell, 63});
    }
    upChooseButton = &chooseButton(ui, traits.upChoice);
}

void EnhancePopup::showTarget(const Unit& target) {
    figure_->removeChildren();
    const Ui ui = ui_.in(*figure_);
    if (kind_ == UnitKind::Servant) {
        addUnitFigure(ui, kind_, target.id, {914, 340}).setScale(1.2f);
    } else {
        ui.image(traitsOf(kind_).picture(target.id), {914, 350});
    }
    enhanceExpBar->stopActions();
    enhanceExpBar->setPercent(enhancePercent(target));
    materialScrollView->scrollTo(0);
    hideChoice();
}

void EnhancePopup::showCandidate(int cell, const Unit& unit, bool chosen) {
    materialCell.at(cell)->showUnit(unit);
    if (Button* button = materialCell[cell]->button())
        button->setColor(chosen ? forgeTraitsOf(kind_).chosenTint : kWhite);
}

void EnhancePopup::showMaterials(const std::array<int, kMaterialPlaces>& ids) {
    materials_->removeChildren();
    int used = 0;
    for (int place = 0; place < kMaterialPlaces; ++place) {
        if (ids[place] == 0) continue;
        const Command takeBack{forgeTraitsOf(kind_).enchant, kFirstMaterialTag + place};
        const ButtonFaces face{traitsOf(kind_).picture(ids[place])};
        ui_.in(*materials_).button(face, placeOfMaterial(place), takeBack).scaled(0.5f);
        ++used;
    }
    const TextTable& texts = ui_.texts();
    enhanceCountLabel->setText(kind_ == UnitKind::Servant ? texts.format("Servant29", used)
                                                          : texts.format("Artefact7", used, kMaterialPlaces));
}

void EnhancePopup::showPreview(const Unit& outcome, int honor, bool affordable) {
    enhancePlusLabel->setText(numbered("+", outcome.enhanceLevel));
    enhancePercentLabel->setText(fmt::format("{:.1f}%", enhancePercent(outcome)));
    showPrice(*enhanceCostLabel, honor, affordable);
}

void EnhancePopup::showGain(int levels, float percent) {
    constexpr float kFillSeconds = 0.5f;
    constexpr int kMostFills = 5;
    const float before = enhanceExpBar->percent();
    std::vector<Action> fills(levels > kMostFills ? 1 : levels, act::fillFromTo(kFillSeconds, before, 100));
    fills.push_back(act::fillFromTo(kFillSeconds, levels > 0 ? 0 : before, percent));
    enhanceExpBar->stopActions();
    enhanceExpBar->run(act::sequence(std::move(fills)));
}

void EnhancePopup::offerChoice(int cell) {
    upChooseButton->at(materialCell.at(cell)->position()).show();
}

}  // namespace kestrune::lobby
