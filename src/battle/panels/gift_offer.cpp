/*
 * Offers a gift from the goddess in two steps: a pulsing box on the HUD, and a popup that the
 * box's button asks for. The buttons only send menu commands with a tag, so nothing here opens,
 * grants or closes by itself; whoever handles the tags calls open() and close(). The popup is
 * built once and hidden, and open() fills in the gift, amount and offers left before showing it.
 */
#include "battle/panels/gift_offer.h"

#include "app/ui/colors.h"
#include "app/ui/widgets.h"
#include "battle/scene/commands.h"
#include "battle/scene/depth.h"
#include "engine/scene/cover.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

void buildBox(Ui ui) {
    ui.image("Play_boxBubble.png", {189, 460});
    // Shrinks and swells in a loop of 0.7 seconds to draw the eye.
    ui.button(ButtonFaces{.normal = "Play_box01.png"}, {200, 460}, {kMenuCallback2, MenuTag::OpenOffer})
        .run(act::forever(act::sequence(act::scaleTo(0.3f, 0.8f), act::delay(0.1f), act::scaleTo(0.3f, 1))));
}

}  // namespace

GiftOffer::GiftOffer(Ui scene, Node& hudLayer)
    : texts_(scene.texts()),
      box_(hudLayer.add<Group>(depth::kHud).hidden()),  // The back key pauses, and the pause opens over the offer.
      goddessBuffLayer(scene.add<Cover>().onBack(Cover::Back::PassOn).hidden()) {
    // The box is a child of the HUD layer and is hidden along with it, while the popup hangs from
    // the scene and is not.
    buildBox(scene.in(box_));

    const Ui ui = scene.in(goddessBuffLayer);
    backdrop(ui, 100, kPopupMiddle).faded(150);
    choiceFrame(ui, kPopupMiddle);
    ui.image("Common_Video.png", {413, 442});
    ui.label("adInfo4", 18, {438, 440}).anchored(anchor::kLeft).fitted(390);
    goddessBuffCountLabel = &ui.label(14, {kPopupMiddle, 418}).tinted(kGreen);
    ui.image("Play_ItemSlot.png", {kPopupMiddle, 349});
    // open() uses the gift's numeric value as the index into these pictures, so their order must
    // match GoddessGift, counted from 0. A new kind of gift needs its picture added at the same
    // position.
    goddessBuffIcon = &ui.oneOf(
        {"Common_Icon05Coin.png", "Common_Icon06Exp.png", "Common_Icon02Soulstone.png", "Common_Top_Icon07Key_B.png"},
        {kPopupMiddle, 348});
    goddessBuffAmountLabel = &ui.label(18, {kPopupMiddle, 282});
    // Both answers and the close button share one command and differ only in their tag.
    captionedButton(ui, "Common_SelectNo", {410, 236}, {kMenuCallback2, MenuTag::TakePlainGift}, "adInfo7", 22, 2);
    captionedButton(ui, "Common_SelectYes", {730, 236}, {kMenuCallback2, MenuTag::WatchVideo}, "adInfo5", 22, 2);
    choiceCloseButton(ui, {kMenuCallback2, MenuTag::CloseOffer}, kPopupMiddle);
}

void GiftOffer::open(GoddessGift gift, int amount, int offersLeft) {
    goddessBuffIcon->choose(static_cast<int>(gift));
    goddessBuffAmountLabel->setText("x " + std::to_string(amount));
    goddessBuffCountLabel->setText(texts_.format("adInfo6", offersLeft));
    goddessBuffLayer.show();
}

void GiftOffer::close() {
    // Hides the box as well, so a closed offer cannot be opened again until the box is shown anew.
    goddessBuffLayer.hide();
    box_.hide();
}

}  // namespace kestrune::battle
