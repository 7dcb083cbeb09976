/*
 * Lays out a modal on-screen keyboard for coupon codes, with a line for the code, a line for
 * queued codes, and buttons to send and to close. Each press goes out as a tag of kOptionCallback;
 * nothing here changes the two labels after they are built.
 */
#include "lobby/panels/coupon_popup.h"

#include "app/ui/motions.h"
#include "engine/scene/director.h"
#include "lobby/panels/option_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

struct KeyRow {
    int keys;
    Vec2 first;
};

// Ten keys from 221, nine from 260 and eight from 299 all centre on x = 572, as each key fewer
// moves the start by half a key.
constexpr KeyRow kKeyRows[]{{10, {221, 415}}, {10, {221, 333}}, {9, {260, 251}}, {8, {299, 169}}};
constexpr float kKeyWidth = 78;

void addKeys(Ui ui) {
    // The tag runs on across the rows and also numbers the key's picture, so the fourth row starts
    // 29 after FirstKey.
    int tag = static_cast<int>(CouponTag::FirstKey);
    for (const auto& [keys, first] : kKeyRows) {
        Vec2 at = first;
        for (const std::string& picture : frameNames("Keyboard_", tag, tag + keys - 1)) {
            ui.button(ButtonFaces{.normal = picture}, at, {kOptionCallback, tag++});
            at.x += kKeyWidth;
        }
    }
}

}  // namespace

CouponPopup::CouponPopup(Ui ui) : couponPopup(modalLayer(ui, {kOptionCallback, CouponTag::Close})) {
    director().pictures().loadSheet("MainCoupon.plist");
    ui = ui.in(couponPopup);
    backdrop(ui, 80, kPopupMiddle);
    ui.image("Common_Blank.png", {kPopupMiddle, 495}).scaled({9, 1});
    ui.image("Main_LoginBg.png", {kMiddle, 293}).scaled({kWidth, 1});
    addKeys(ui);
    codeLabel = &ui.label(30, {569, 493}).fitted(420);
    queuedLabel = &ui.label(18, {kPopupMiddle, 541}).fitted(760).tinted(kYellow);
    captionedButton(ui, "Common_Confirm", {862, 495}, {kOptionCallback, CouponTag::Send}, "MenuInfo16", 20);
    closeButton(ui, {1087, 486}, {kOptionCallback, CouponTag::Close});
}

}  // namespace kestrune::lobby
