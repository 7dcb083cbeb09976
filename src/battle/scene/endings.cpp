// The three ways a battle ends.

#include "app/sound/sounds.h"
#include "app/ui/widgets.h"
#include "battle/rules/music.h"
#include "battle/rules/stars.h"
#include "battle/scene/game_scene2.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

// The common start of the endings. It cancels the wave, the running actions and the clock, so that
// nothing pending fires into the ending. Callers check first whether an ending is already under
// way, and schedule their own actions only after this call, because stopActions would drop earlier
// ones.
void beginEnding(GameScene2& game, Ending ending) {
    game.GameResume();
    game.giftOffer.close();
    director().resume();

    game.flow.ending = ending;
    // A result leaves the play state as it is, which lets canPause still allow the pause under it.
    if (ending != Ending::Result) game.flow.gi_PlayState = PlayState::Over;
    if (ending != Ending::Defeat) game.setDoubleSpeed(false);
    game.cancelWave();
    game.stopActions();
    game.stopTicks({Tick::SumTime});
    game.partyEnd();
    std::ranges::for_each(kFightMusic, stopMusic);
    game.showHud(false);
    game.MidSaveData();
}

void awardStars(GameScene2& game) {
    if (clearedChapter(game.stage)) game.missions.count(Deed::ChapterCleared);

    const int block = clearedBlockIndex(game.stage);
    const int saved = game.profile.LoadData(key::kStageStar, block);
    // A block that already has the most stars is neither saved nor celebrated again, though the
    // chapter's deed has been counted above.
    if (saved >= kMostStars) return;
    const int gi_resultStars = starsAfterClear(saved, game.stage.difficulty, game.combo.gi_stageBestCombo);
    game.profile.SaveData(key::kStageStar, gi_resultStars, block);
    game.resultPopup.showStars(gi_resultStars);
    playEffect(starFanfare(gi_resultStars).sound);
}

}  // namespace

void GameScene2::ResultStart() {
    if (isEnding()) return;
    beginEnding(*this, Ending::Result);
    playJingle("BGM008.mp3");
    resultPopup.open(loot.gi_runItem, stage.mode.isProgress() && flow.runComplete);
    // A won floor has already raised stage.floor, so a complete run stands one past it. After
    // floor 500 the stage says 501 and this gives 500, which lies in the last block, where there
    // is no next one to offer.
    const int lastPlayed = flow.runComplete ? stage.floor - 1 : stage.floor;
    if (stage.mode.isProgress() && lastPlayed > kFloorsPerDifficulty - kFloorsPerBlock) {
        resultPopup.disableNext();
        pausePopup.disableNext();
    }
    if (stage.mode.isChosen()) resultPopup.showClearTime(flow.gi_clearTime);
    if (stage.mode.isAdventure() && flow.runComplete) awardStars(*this);
}

void GameScene2::GameOverStart() {
    if (isEnding()) return;
    beginEnding(*this, Ending::Defeat);
    banners.showGameOver();
    // Nothing under the veil can be pressed now, and the back key waits for the way home.
    backdrop(ui(depth::kTopBar).in(ui(depth::kTopBar).add<Cover>()), 70);
    openPortal(depth::kTopBar);
    // Scheduled after beginEnding, whose stopActions would otherwise remove it.
    run(act::after(4, [this] { FailEnd(); }));
}

// Tests isLeaving and not isEnding, because the player may also leave from the result, which is
// closed here.
void GameScene2::FailStart() {
    if (isLeaving()) return;
    beginEnding(*this, Ending::Leaving);
    resultPopup.close();
    openPortal(depth::kPortal);
    run(act::after(2, [this] { FailEnd(); }));
}

void GameScene2::FailEnd() {
    dismissMonsters();
    switchTo(app.scenes.lobby);
}

}  // namespace kestrune::battle
