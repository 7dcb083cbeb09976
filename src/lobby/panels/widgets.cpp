#include "lobby/panels/widgets.h"

#include "profile/amounts.h"

namespace kestrune::lobby {

void dialogFrame(Ui ui, float y) {
    constexpr int kStrips = 26;
    ui.image("Common_SelectBg.png", {kMiddle - 300, y});
    for (int strip = 0; strip < kStrips; ++strip)
        ui.image("Common_SelectBgCenter.png", {kMiddle - 266 + 22 * strip, y});
    ui.image("Common_SelectBg.png", {kMiddle + 302, y}).flipped();
}

void titledFrame(Ui ui, float middle, float titleY) {
    backdrop(ui, 80, middle);
    for (const auto& [y, upright] : {Vec2{431, 1}, Vec2{225, -1}}) {
        ui.image("Main_RankBg.png", {middle - 310, y}).scaled({1, upright});
        ui.image("Main_RankBg.png", {middle + 310, y}).scaled({-1, upright});
        ui.image("Main_RankBgCenter.png", {middle, y}).scaled({614, upright});
    }
    ui.image("Common_Titlebox.png", {middle - 72, titleY});
    ui.image("Common_Titlebox.png", {middle + 72, titleY}).flipped();
}

bool levelLock(Ui ui, Button& button, int level, int neededLevel, Vec2 lockAt, Vec2 captionAt) {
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
    label.setColor(affordable ? usual : kRed);
}

}  // namespace kestrune::lobby
