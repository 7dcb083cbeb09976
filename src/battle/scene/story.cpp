// The opening battle's story: one part before the fight, and one when the account reaches level 2.

#include "app/sound/sounds.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

constexpr float kHintY = 520;
constexpr float kHintYAfterSkip = 540;

// Saves the story's place and the lessons still due before the fight starts. One second later the
// attack lesson is queued and the fighting begins.
void endFirstPart(GameScene2& game, float hintY) {
    game.storyPlayer.hide();
    game.profile.set(flag::kStory, game.storyPlayer.gi_Story = story::kAfterLevelTwo);
    game.profile.set(flag::kLessonsDue, true);
    game.lessonOverlay.showHint(hintY);
    game.run(act::after(1, [&game] {
        game.awaitLesson(TutorialStep::Attack);
        game.startFighting();
    }));
}

void endStory(GameScene2& game) {
    game.storyPlayer.hide();
    game.profile.set(flag::kStory, story::kArrival);
    game.FailStart();
}

}  // namespace

void GameScene2::StoryStart() {
    showHud(false);
    storyPlayer.StoryStart();
}

// A touch counts only while the player waits for one. At the last line of either part it ends that
// part; anywhere else it tells the next line.
void GameScene2::onTouchesBegan() {
    if (!storyPlayer.isWaiting()) return;
    if (storyPlayer.gi_Story == story::kFirstBattleEnd) return endFirstPart(*this, kHintY);
    if (storyPlayer.gi_Story == story::kAfterLevelTwoEnd) return endStory(*this);
    StoryStart();
}

void GameScene2::StorySkip() {
    if (!storyPlayer.isShown()) return;
    playEffect(sfx::kClose);
    storyPlayer.cancel();
    // The place in the story tells which part is being skipped: up to the first part's end the
    // battle goes on, past it the battle is left.
    if (storyPlayer.gi_Story <= story::kFirstBattleEnd) return endFirstPart(*this, kHintYAfterSkip);
    endStory(*this);
}

// An ending already under way is kept. `flow.ending` is set first, since `startTick` starts
// nothing after that. The second part begins four seconds later, from the place set here.
void GameScene2::stopForStory() {
    if (isEnding()) return;
    flow.ending = Ending::Story;
    flow.gi_PlayState = PlayState::Paused;
    cancelWave();
    stopFighting();
    actors.stand();
    MidSaveData();
    storyPlayer.gi_Story = story::kAfterLevelTwo;
    run(act::after(4, [this] { StoryStart(); }));
}

}  // namespace kestrune::battle
