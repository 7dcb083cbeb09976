// The inventory, the pause, and the ways out of both.

#include <utility>

#include "app/sound/sounds.h"
#include "battle/rules/music.h"
#include "battle/scene/game_scene2.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "profile/inventory_items.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

void askForPause(GameScene2& game) {
    game.GamePause();
    if (game.pausePopup.isOpen()) playEffect(sfx::kConfirm);
}

void askForResume(GameScene2& game) {
    if (game.pausePopup.isOpen()) playEffect(sfx::kClose);
    game.GameResume();
}

bool payForNextBattle(GameScene2& game) {
    if (game.isLeaving()) return false;
    if (!offersNextBattle(game.profile, game.stage) || game.hasFinishedDifficulty()) {
        playEffect(sfx::kToast);
        return false;
    }
    playEffect(sfx::kConfirm);
    game.GameResume();
    game.profile.add(key::kActionPoints, -kBattleActionPoints);
    game.missions.actionPointsSpent(kBattleActionPoints);
    return true;
}

}  // namespace

void GameScene2::menuCallback(InventoryTag tag) {
    switch (tag) {
        case InventoryTag::Open:
            playEffect(sfx::kOpen);
            inventory.showCounts(inventoryCounts(profile));
            inventory.open();
            break;
        case InventoryTag::Close:
            playEffect(sfx::kClose);
            inventory.close();
            break;
        case InventoryTag::ItemsTab:
        case InventoryTag::MaterialsTab:
            playEffect(sfx::kOpen);
            inventory.showPage(tag == InventoryTag::ItemsTab ? InventoryPopup::Page::Items
                                                             : InventoryPopup::Page::Materials);
            break;
    }
    logLine("menuCallback = {}", static_cast<int>(tag));
}

void GameScene2::InventoryInfo(int slot) {
    playEffect(sfx::kOpen);
    inventory.describe(slot);
}

void GameScene2::menuCallback2(MenuTag tag) {
    if (storyPlayer.isShown()) return;
    switch (tag) {
        case MenuTag::Pause:
            if (!inventory.isOpen()) askForPause(*this);
            break;
        case MenuTag::Resume: askForResume(*this); break;
        case MenuTag::Leave:
            playEffect(sfx::kConfirm);
            FailStart();
            break;
        case MenuTag::NextFromResult:
        case MenuTag::NextFromPause:
            if (payForNextBattle(*this)) switchTo(app.scenes.battle);
            break;
        case MenuTag::ShowBox:
            playEffect(sfx::kConfirm);
            giftOffer.showBox();
            break;
        case MenuTag::OpenOffer: openOffer(); break;
        case MenuTag::TakePlainGift:
        case MenuTag::WatchVideo:
        case MenuTag::CloseOffer: answerOffer(tag); break;
    }
    logLine("menuCallback2 = {}", static_cast<int>(tag));
}

// The pause takes the back key itself while it shows, and resumes.
void GameScene2::onKeyReleased(Key key) {
    if (key == kBackKey) askForPause(*this);
}

void GameScene2::GamePause() {
    // A lesson holds the game itself, and its darkness would cover the popup's buttons. Where the button is dim, the
    // back key pauses nothing either: the opening battle must not be left or begun again before its lessons.
    if (pausePopup.isOpen() || !canPause(flow) || lessonOverlay.isShown() || !topBar.isPauseEnabled()) return;
    flow.resumesTo = std::exchange(flow.gi_PlayState, PlayState::Paused);
    MidSaveData();
    if (!stage.training) std::ranges::for_each(kFightMusic, pauseMusic);
    director().pause();
    pausePopup.open(floorTitle(), loot.gi_runItem);
}

void GameScene2::GameResume() {
    if (!pausePopup.isOpen()) return;
    pausePopup.close();
    // An offer opened before the pause holds the game until it is answered.
    if (!giftOffer.isOpen()) director().resume();
    std::ranges::for_each(kFightMusic, resumeMusic);
    // An entrance, a fall or the wait for the story goes on where it stood, and sets "playing" itself when it is due.
    flow.gi_PlayState = flow.resumesTo;
}

}  // namespace kestrune::battle
