/*
 * Builds the prompts, notices and effects that lie over the lobby's panels, and shows the timed
 * ones by running actions on them. The review prompt comes up by itself after a delay, while the
 * exit prompt stays hidden until someone shows it. The opening notice and the upgrade flourish are
 * single nodes used again and again, so their old actions are stopped before new ones start;
 * rising texts are made afresh and remove themselves.
 */
#include "lobby/panels/overlays.h"

#include <utility>

#include "app/sound/sounds.h"
#include "app/ui/motions.h"
#include "lobby/panels/depth.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/notice_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

/// A question with one answer and a close button, which the back key presses too; hidden at first.
Layer& prompt(Ui ui, std::string_view question, float fontSize, std::string_view answer, MenuTag yes, MenuTag close) {
    Layer& layer = modalLayer(ui, {kMenu, close});
    ui = ui.in(layer);
    backdrop(ui, 80);
    choiceFrame(ui);
    ui.label(question, fontSize, {kMiddle, 350}).aligned(Align::Centre).fitted(560);
    captionedButton(ui, "Common_SelectYes", {kMiddle, 232}, {kMenu, yes}, answer, 28, 3);
    choiceCloseButton(ui, {kMenu, close});
    return layer;
}

}  // namespace

Overlays::Overlays(Ui ui, bool asksForReview)
    : confirm(ui.z(depth::kToast)),
      rewards(ui),
      toast(ui.z(depth::kToast), kMiddle),
      mapOpenNotice(
          ui.z(depth::kNotice).add<Cover>().coveringItsPictures().onBack({kDismiss, Notice::Opening}).hidden()),
      ui_(ui) {
    addNotice(ui.in(mapOpenNotice));
    if (asksForReview) {
        reviewPopup = &prompt(ui, "MenuInfo40", 24, "MenuInfo16", MenuTag::WriteReview, MenuTag::PutOffReview);
        // The prompt is built hidden and appears three seconds later.
        reviewPopup->run(act::sequence(act::delay(3), act::show()));
    }
    exitPopup = &prompt(ui, "MenuString11", 28, "MenuString12", MenuTag::Quit, MenuTag::Stay);
    successFailSkeleton = &ui.skeleton("SuccessFail", {}).scaled(2).hidden();
}

void Overlays::dropReview() {
    // The pointer is cleared as the popup is removed, so a second call does nothing instead of
    // reaching for a removed node.
    if (reviewPopup) std::exchange(reviewPopup, nullptr)->removeFromParent();
}

void Overlays::addNotice(Ui ui) {
    ui.skeleton("Common_Light", {kPopupMiddle, 322}).playing("Mv");
    ui.image("Common_OpenBg.png", {kPopupMiddle, 322});
    mapOpenLabel = &ui.label(18, {kPopupMiddle, 335}).aligned(Align::Centre).tinted(kGreen);
    ui.label("MenuInfo23", 26, {kPopupMiddle, 280}).tinted(kYellow);
}

// The returned picture lasts until the next call, which removes it, so a caller must not hold on
// to it beyond that.
Sprite& Overlays::announce(std::string_view picture, std::string text, float delay, float pictureScale) {
    if (mapOpenPicture) mapOpenPicture->removeFromParent();
    mapOpenPicture = &ui_.in(mapOpenNotice).image(picture, {kPopupMiddle, 410}).scaled(pictureScale);
    mapOpenLabel->setText(std::move(text));
    // Without this, the sequence of an earlier notice would go on and could hide the new one
    // before its two seconds are up.
    mapOpenNotice.stopActions();
    // The sound waits out the delay too, so that it falls together with the notice's appearance.
    mapOpenNotice.run(act::sequence(act::after(delay, [] { playEffect(sfx::kSuccess); }), showFor(2)));
    return *mapOpenPicture;
}

void Overlays::hideNotice() {
    // A notice may still be waiting out its delay; hiding alone would let it appear afterwards.
    mapOpenNotice.stopActions();
    mapOpenNotice.hide();
}

void Overlays::PopUpSuccessFail(Vec2 at, bool success) {
    successFailSkeleton->stopActions();
    // There is one skeleton for every flourish, so a call during an earlier one moves it to the
    // new place and starts over.
    successFailSkeleton->at(at).playing(success ? "SU" : "FA", Play::Once).running(showFor(1.2f));
}

void Overlays::PopUpStr(Vec2 at, std::string text) {
    // Rising and fading both take 0.8 seconds, so the label is already invisible when it removes
    // itself. Each call makes its own label, and several can rise at once.
    const Action rise = act::together(act::moveBy(0.8f, {0, 50}), act::fadeOut(0.8f));
    ui_.literal(std::move(text), 18, at)
        .aligned(Align::Centre)
        .tinted(kGreen)
        .running(act::sequence(rise, act::removeSelf()));
}

}  // namespace kestrune::lobby
