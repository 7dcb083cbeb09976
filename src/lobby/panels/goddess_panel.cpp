#include "lobby/panels/goddess_panel.h"

#include <fmt/core.h>

#include "lobby/panels/depth.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

constexpr Vec2 kTitle{447, 525};
constexpr Vec2 kInfoBox{424.5f, 290};
/// Two halves of 151 x 240, the right one mirrored.
constexpr Size kInfoBoxSize{302, 240};
constexpr Vec2 kInfoClose{300, 230};
constexpr float kCloseHalfWidth = 30;
/// The info box's close button stands on the title's line, so the title ends a little short of it.
constexpr float kTitleWidth = kInfoBox.x + kInfoClose.x - kCloseHalfWidth - 4 - kTitle.x;

}  // namespace

GoddessPanel::GoddessPanel(Ui ui, int level, float expPercent)
    : goddessPanel(fullScreenLayer(ui, {kMenu, MenuTag::CloseGoddess})),
      rows(addBlessingRows(ui.in(goddessPanel), BlessingList::G, level)) {
    constexpr Vec2 kExpBar{563, 474};
    close_ = &closeButton(ui.z(depth::kTopBar + 1), {1100, 595}, {kMenu, MenuTag::CloseGoddess}).hidden();
    ui = ui.in(goddessPanel).z(5);
    ui.z(4).image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    ui.z(4).image("Main_GoddessShrine.png", {kExpBar.x, 308});
    ui.z(6).skeleton("CH_000b", {kPopupMiddle, 150}, 0.19f).playing("ST").scaled({-1, 1});
    ui.label("knightInfo22", 20, kTitle).anchored(anchor::kBottomLeft).fitted(kTitleWidth);
    ui.literal(numbered("Lv. ", level), 20, {490, 485}).anchored({1, 0});
    ui.literal("/ 200", 14, {495, 485}).anchored(anchor::kBottomLeft).tinted(kYellow);
    ui.image("Main_GoddessExpBar.png", kExpBar);
    ui.bar("Main_GoddessExp.png", kExpBar).filled(expPercent);
    ui.literal(fmt::format("{:.1f}%", expPercent), 13, kExpBar);
    ui.button("Common_Profile", {420, 540}, {kMenu, MenuTag::OpenGoddessInfo});
    addInfoBox(ui.z(11));
}

void GoddessPanel::setShown(bool shown) {
    goddessPanel.setVisible(shown);
    close_->setVisible(shown);
}

void GoddessPanel::addInfoBox(Ui ui) {
    constexpr float kLineHeight = 24;
    // It lies over the goddess and her title, and takes the touches on it; the back key closes it as its button does.
    goddessInfoBox =
        &ui.add<Cover>().coveringItsBox(kInfoBoxSize).onBack({kMenu, MenuTag::CloseGoddessInfo}).at(kInfoBox).hidden();
    ui = ui.in(*goddessInfoBox);
    ui.image("Common_blankblack02.png", {0, 0}).anchored(anchor::kBottomLeft);
    ui.image("Common_blankblack02.png", {kInfoBoxSize.width / 2, 0}).anchored(anchor::kBottomLeft).flipped();
    ui.label("Homeinfo1", 15, {76, 120}).aligned(Align::Right).spaced(kLineHeight);
    goddessInfoLabel = &ui.label(15, {226, 120}).spaced(kLineHeight).tinted(kGreen);
    closeButton(ui, kInfoClose, {kMenu, MenuTag::CloseGoddessInfo});
}

}  // namespace kestrune::lobby
