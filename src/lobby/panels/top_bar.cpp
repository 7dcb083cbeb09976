/*
 * Builds the bar along the top edge and keeps the labels whose figures change. The action points
 * are written through showActionPoints, while the three balance labels are public for their owner
 * to set directly.
 */
#include "lobby/panels/top_bar.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "app/ui/widgets.h"
#include "lobby/panels/menu_commands.h"
#include "profile/account.h"

namespace kestrune::lobby {

TopBar::TopBar(Ui ui) : topBarLayer(ui.layer()) {
    ui = ui.in(topBarLayer);
    ui.image("Common_BgItem.png", {0, 616}).anchored(anchor::kLeft).scaled({kWidth + 50, 1});
    ui.image("Common_ActBg.png", {254, 618});
    ui.image("Common_Act.png", {220, 617});
    actNumLabel = &ui.label(15, {267, 618}).tinted(kGreen);
    actTimeLabel = &ui.label(13, {267, 598}).tinted(kGreen);
    ui.button("Common_Plus", {327, 618}, {kMenu, MenuTag::RefillActionPoints});
    ui.button("Common_Inventory", {613, 617}, {kMenu, MenuTag::OpenInventory}).running(pulse(1.1f, 0.9f, 0.2f));
    ui.label("MenuInfo6", 12, {613, 597});
    gemLabel = &iconWithAmount(ui, "Common_Top_Icon04Diamond.png", {658, 615}, 15);
    honorLabel = &iconWithAmount(ui, "Common_Top_Icon05Soulstone.png", {778, 615}, 15);
    goldLabel = &iconWithAmount(ui, "Common_Top_Icon06Coin.png", {937, 615}, 15);
}

void TopBar::showActionPoints(int points, int secondsToNext) {
    // Nothing is counted down once the points are full or above, so the time then reads "00 : 00"
    // whatever was passed.
    const int seconds = points < kFullActionPoints ? secondsToNext : 0;
    actNumLabel->setText(fmt::format("{} / {}", points, kFullActionPoints));
    // Minutes and seconds only: 125 seconds to the next point reads "02 : 05".
    actTimeLabel->setText(fmt::format("{:02} : {:02}", seconds % 3600 / 60, seconds % 60));
}

}  // namespace kestrune::lobby
