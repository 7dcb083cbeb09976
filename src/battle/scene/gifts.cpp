// The goddess's box: a small gift at once, or a large one after a video.

#include "app/sound/sounds.h"
#include "app/video_turn.h"
#include "battle/scene/game_scene2.h"
#include "engine/scene/director.h"
#include "platform/platform.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

GoddessGift offeredGift(const ProfileStore& profile) {
    return goddessGiftOf(profile.get(flag::kGoddessBuff));
}

// Outside the adventure this is 0 whatever the profile holds, and both `adWoodBox` and `openOffer`
// turn back below 1.
int offersLeft(const ProfileStore& profile, const Stage& stage) {
    return stage.mode.isAdventure() ? profile.LoadData(key::kVideoOffers) : 0;
}

// The offer stays open while the video runs, and `onVideoFinished` looks for it there. With no
// network ready only a toast appears, and the player can still take the plain gift.
void watchVideo(GameScene2& game) {
    VideoNetwork* network = readyNetwork(game.app);
    if (!network) return game.toast.PopUpText(game.texts["adInfo9"]);
    network->show();
}

// Shared by a refusal and a granted gift, so a refused gift also gives way to the next kind,
// though it uses up no offer.
void closeOffer(GameScene2& game) {
    game.giftOffer.close();
    game.profile.set(flag::kGoddessBuff, static_cast<int>(nextGoddessGift(offeredGift(game.profile))));
    // A pause popup may lie over the offer. Then the director stays paused, and `GameResume`
    // starts it again once it finds the offer closed.
    if (!game.pausePopup.isOpen()) director().resume();
}

}  // namespace

void GameScene2::adWoodBox() {
    if (!(stage.mode.isProgress() || stage.training) || offersLeft(profile, stage) < 1) return;
    playEffect("ITE01.mp3");
    menuCallback2(MenuTag::ShowBox);
}

void GameScene2::openOffer() {
    const int gi_adCount = offersLeft(profile, stage);
    // Once an ending has begun, or while the play state is anything but playing, the tap does
    // nothing.
    if (!isFighting() || gi_adCount < 1) return;
    playEffect(sfx::kConfirm);
    const GoddessGift gift = offeredGift(profile);
    giftOffer.open(gift, goddessGiftAmount(gift, account.level(), /*afterVideo=*/false), gi_adCount);
    director().pause();
}

void GameScene2::answerOffer(MenuTag answer) {
    if (!giftOffer.isOpen()) return;
    playEffect(answer == MenuTag::CloseOffer ? sfx::kClose : sfx::kConfirm);
    if (answer == MenuTag::TakePlainGift) return GoddessBuffTime(/*afterVideo=*/false);
    if (answer == MenuTag::WatchVideo) return watchVideo(*this);
    closeOffer(*this);
}

// Without an open offer the call grants nothing, so a late one cannot pay out a second time.
void GameScene2::onVideoFinished(const std::string&, VideoEnd) {
    if (giftOffer.isOpen()) GoddessBuffTime(/*afterVideo=*/true);
}

// The kind is read before `closeOffer` moves the flag on; closing first would pay out and announce
// the next gift instead. Gold, honor and keys reach the wallet at once, while experience joins
// what `getExp` keeps until the floor is cleared.
void GameScene2::GoddessBuffTime(bool afterVideo) {
    const GoddessGift gift = offeredGift(profile);
    const int amount = goddessGiftAmount(gift, account.level(), afterVideo);
    switch (gift) {
        case GoddessGift::Gold: wallet.GetGold(amount); break;
        case GoddessGift::Experience: getExp(amount); break;
        case GoddessGift::Honor: wallet.GetHonor(amount); break;
        case GoddessGift::Keys: wallet.GetKey(amount); break;
    }
    profile.add(key::kVideoOffers, -1);
    giftNotice.show(gift, amount);
    closeOffer(*this);
}

}  // namespace kestrune::battle
