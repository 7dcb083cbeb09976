/*
 * Lays out the blessings popup: two pages of rows, each with its own pair of tabs, over a
 * background, heroes and points label that both share. Turning a page only switches which page
 * layer is visible; nothing is rebuilt. The rows, page layers and lock are public, so their
 * contents are updated from outside, while this class looks after the heroes, the points and the
 * close button.
 */
#include "lobby/panels/blessing_popup.h"

#include <ranges>

#include "engine/core/numbers.h"
#include "lobby/panels/blessing_commands.h"
#include "lobby/panels/depth.h"
#include "lobby/panels/hero_texts.h"
#include "lobby/panels/widgets.h"
#include "profile/amounts.h"

namespace kestrune::lobby {
namespace {

constexpr Vec2 kTabB{kMiddle - 129, 555};
constexpr Vec2 kTabV{kMiddle + 129, 555};
constexpr Color kShadow{100, 100, 100};
/// Small enough for five to stand together under the points.
constexpr float kHeroScale = 0.75f;

// Indexed by rowOf of the hero's kind, so the order of the places decides who stands where.
constexpr Vec2 kHeroPlaces[] = {
    {kMiddle - 63, 165}, {kMiddle + 57, 165}, {kMiddle - 113, 256}, {kMiddle + 102, 256}, {kMiddle, 280},
};

// The chosen tab is a plain picture and cannot be pressed; only the other one is a button. Each
// page carries the pair that suits it, so showing a page also shows the right tabs.
void addTabs(Ui ui, Vec2 chosen, Vec2 other, BlessingTag toOther) {
    ui.image("Common_MenuButton_Out.png", chosen);
    ui.button(ButtonFaces{"Common_MenuButton_In.png", "Common_MenuButton_Out.png"}, other, {kShopCallback, toOther});
}

// The picture, padlock and price hang from one group, which is returned so that a single call can
// show or hide them all.
Node& addLock(Ui ui) {
    ui = ui.in(ui.add<Group>().at({kTabV.x, 525}));
    ui.image("Common_LockSoulstone.png", {});
    // At the tab's end, clear of its caption.
    ui.image("Common_Lock.png", {88, 33});
    ui.literal(commaNumber(kBlessingsVPrice.amount), 14, {15, 0});
    return ui.parent();
}

}  // namespace

// The row lists are built inside the page layers, so the layers must stay declared before them.
// Page B starts visible and page V hidden.
BlessingPopup::BlessingPopup(Ui ui)
    : blessingLayer(fullScreenLayer(ui, {kMenu, MenuTag::CloseBlessings})),
      blessingPageB(ui.in(blessingLayer).z(10).layer()),
      blessingPageV(ui.in(blessingLayer).z(10).layer().hidden()),
      rowsB(addBlessingRows(ui.in(blessingPageB), BlessingList::B, kMaxBlessingLevel)),
      rowsV(addBlessingRows(ui.in(blessingPageV), BlessingList::V, kMaxBlessingLevel)) {
    close_ = &closeButton(ui.z(depth::kTopBar + 1), {1100, 595}, {kMenu, MenuTag::CloseBlessings}).hidden();
    // From here on `ui` draws inside the popup's layer. The close button above was added through
    // the caller's `ui` and so is no child of that layer.
    ui = ui.in(blessingLayer).z(10);
    ui.z(5).image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    ui.z(5).image("Main_MiracleShrine.png", {kMiddle - 4, 310});
    // Added in reverse, so that the first of kAllKnights comes last and covers the others where
    // figures overlap.
    for (const KnightKind hero : kAllKnights | std::views::reverse) {
        const std::size_t place = rowOf(hero);
        blessingHeroes[place] = &ui.skeleton(heroSkeletonName(hero), kHeroPlaces[place], kHeroScale).playing("ST");
    }
    ui.label("Miracle0", 22, {kMiddle, 485}).tinted(kYellow);
    blessingPointsLabel = &ui.label(22, {kMiddle, 450}).tinted(kGreen);
    addTabs(ui.in(blessingPageB), kTabB, kTabV, BlessingTag::PageV);
    addTabs(ui.in(blessingPageV), kTabV, kTabB, BlessingTag::PageB);
    // The captions belong to the shared layer rather than to a page, so one pair serves both
    // pages.
    ui.label("knightInfo40", 15, kTabB + Vec2{0, 2});
    ui.label("knightInfo41", 15, kTabV + Vec2{0, 2});
    blessingVLock = &addLock(ui.z(11));
}

void BlessingPopup::setShown(bool shown) {
    blessingLayer.setVisible(shown);
    // Hiding the layer does not reach the close button, which needs its own switch.
    close_->setVisible(shown);
}

void BlessingPopup::turnTo(BlessingList page) {
    blessingPageB.setVisible(page == BlessingList::B);
    blessingPageV.setVisible(page == BlessingList::V);
}

void BlessingPopup::showPoints(std::span<const Knight> heroes, int points) {
    // Level 1 stands in shadow, level 2 and above in full colour. A hero missing from `heroes`
    // keeps the colour it had.
    for (const Knight& hero : heroes) blessingHeroes.at(rowOf(hero.kind))->setColor(hero.level > 1 ? kWhite : kShadow);
    blessingPointsLabel->setText(commaNumber(points));
}

}  // namespace kestrune::lobby
