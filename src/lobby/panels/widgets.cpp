/*
 * Puts together frames, layers, locks and prices from plain pictures and labels; the functions
 * work on the Ui or Label they are given and keep nothing between calls.
 */
#include "lobby/panels/widgets.h"

#include "engine/scene/cover.h"
#include "profile/amounts.h"

namespace kestrune::lobby {

void dialogFrame(Ui ui, float y) {
    constexpr int kStrips = 26;
    ui.image("Common_SelectBg.png", {kMiddle - 300, y});
    // The strips stand 22 apart, from 266 left of the middle to 284 right of it (-266 + 22 * 25),
    // between the two ends at -300 and 302.
    for (int strip = 0; strip < kStrips; ++strip)
        ui.image("Common_SelectBgCenter.png", {kMiddle - 266 + 22 * strip, y});
    ui.image("Common_SelectBg.png", {kMiddle + 302, y}).flipped();
}

Cover& modalLayer(Ui ui, Command close) {
    return ui.add<Cover>().onBack(close).hidden();
}

Cover& fullScreenLayer(Ui ui, Command close) {
    return modalLayer(ui, close).covering({});
}

void tallFrame(Ui ui, float middle, float halfWidth) {
    backdrop(ui, 80, middle);
    // Each Vec2 serves as a pair of height and vertical scale: the lower half, at 225, is the
    // upper one turned over.
    for (const auto& [y, upright] : {Vec2{431, 1}, Vec2{225, -1}}) {
        ui.image("Main_RankBg.png", {middle - halfWidth, y}).scaled({1, upright});
        ui.image("Main_RankBg.png", {middle + halfWidth, y}).scaled({-1, upright});
        ui.image("Main_RankBgCenter.png", {middle, y}).scaled({2 * halfWidth - 6, upright});
    }
}

void titlePlate(Ui ui, Vec2 at) {
    ui.image("Common_Titlebox.png", at - Vec2{72, 0});
    ui.image("Common_Titlebox.png", at + Vec2{72, 0}).flipped();
}

void titledFrame(Ui ui, float middle, float titleY) {
    tallFrame(ui, middle, 310);
    titlePlate(ui, {middle, titleY});
}

bool levelLock(Ui ui, Button& button, int level, int neededLevel, Vec2 lockAt, Vec2 captionAt) {
    // Reaching the needed level is enough. In that case the button is left as it is and nothing is
    // drawn.
    if (level >= neededLevel) return false;
    button.setEnabled(false);
    ui.image("Common_Lock.png", lockAt);
    ui.literal(ui.texts().format("MenuInfo3", neededLevel), 14, captionAt).aligned(Align::Centre);
    return true;
}

Sprite& goodIcon(Ui ui, Good kind, Vec2 at, float scale) {
    const GoodInfo& info = infoOf(kind);
    return ui.image(info.icon, at).scaled(info.iconScale * scale);
}

void showPrice(Label& label, int price, bool affordable, Color usual) {
    label.setText(commaNumber(price));
    // Set both ways, so a label that was red turns back once the price can be paid.
    label.setColor(affordable ? usual : kRed);
}

}  // namespace kestrune::lobby
