/*
 * Shows three passing messages over the battle: a newly opened feature, a granted gift and a new
 * level. Each builds its layer once, hidden, and show() fills in the contents and starts a timed
 * action that also puts the layer away. The layers are thus reused, and each show has to start
 * from a scale and visibility that the last one may have changed.
 */
#include "battle/panels/notices.h"

#include "app/sound/sounds.h"
#include "app/ui/colors.h"
#include "app/ui/motions.h"
#include "app/ui/widgets.h"
#include "engine/time/actions.h"
#include "profile/amounts.h"

namespace kestrune::battle {
namespace {

// The shared tag for a layer's show: running a new one under it replaces the one in progress.
enum class Running { Show };

void shiningPlate(Ui ui) {
    ui.skeleton("Common_Light", {kMiddle, 322}).playing("Mv");
    ui.image("Common_OpenBg.png", {kMiddle, 322});
}

Action stayAndShrink(float seconds) {
    return act::sequence(act::delay(seconds), act::scaleTo(0.2f, 0), act::hide());
}

void MapOpenSound() {
    playEffect(sfx::kSuccess);
}

}  // namespace

// The layer starts at scale 0 because show() grows it to 1; stayAndShrink() brings it back to 0
// for the next time.
UnlockNotice::UnlockNotice(Ui scene) : texts_(scene.texts()), unlockNoticeLayer(scene.layer().hidden().scaled(0)) {
    const Ui ui = scene.in(unlockNoticeLayer);
    shiningPlate(ui);
    unlockNoticeLabel = &ui.label(18, {kMiddle, 335}).aligned(Align::Centre).tinted(kGreen);
    ui.label("playInfo7", 26, {kMiddle, 280}).tinted(kYellow);
    icon_ = &ui.image("null.png", {});
}

void UnlockNotice::show(const LevelNotice& notice, std::function<void()> onClosed) {
    icon_->setPicture(notice.icon);
    icon_->setPosition({kMiddle, notice.iconY});
    unlockNoticeLabel->setText(texts_[numbered("playInfo", notice.message)]);
    // onClosed comes last, about 8 seconds after the call: 5 of waiting, 0.3 to grow, 2.5 to stay
    // and 0.2 to shrink.
    unlockNoticeLayer.run(Running::Show, act::sequence(act::after(5, MapOpenSound), act::show(), act::scaleTo(0.3f, 1),
                                                       stayAndShrink(2.5f), act::call(std::move(onClosed))));
}

GiftNotice::GiftNotice(Ui scene) : buffRewardLayer(scene.layer().hidden()) {
    const Ui ui = scene.in(buffRewardLayer);
    shiningPlate(ui);
    // The gift's number picks the picture, so these must keep the order of GoddessGift.
    buffRewardIcon = &ui.oneOf(
        {"Main_MiracleIcon28.png", "Main_MiracleIcon27.png", "Main_MiracleIcon29.png", "Main_MiracleIcon30.png"},
        {kMiddle, 343});
    buffRewardAmountLabel = &ui.label(26, {kMiddle, 263}).tinted(kYellow);
}

void GiftNotice::show(GoddessGift gift, int amount) {
    buffRewardIcon->choose(static_cast<int>(gift));
    buffRewardAmountLabel->setText("x " + commaNumber(amount));
    // The last show left the layer shrunk to 0, so its size is restored before it appears.
    buffRewardLayer.scaled(1).show();
    buffRewardLayer.run(Running::Show, stayAndShrink(1.5f));
}

LevelUpPopup::LevelUpPopup(Ui scene) : levelUpLayer(scene.layer().hidden()) {
    const Ui ui = scene.in(levelUpLayer);
    backdrop(ui, 100).faded(180);
    levelUpSkeleton = &ui.skeleton("Play_LevelUp", kScreenCentre);
    levelUpLabel = &ui.label(65, {kMiddle, 407}).tinted(kAmber);
    ui.label("playInfo33", 22, {kMiddle, 255});
}

void LevelUpPopup::show(int level) {
    levelUpSkeleton->setAnimation("ST", Play::Once);
    levelUpLabel->setText(std::to_string(level));
    levelUpLayer.run(Running::Show, showFor(3));
}

}  // namespace kestrune::battle
