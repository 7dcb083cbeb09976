// The battle's seconds.

#include "battle/rules/achievements.h"
#include "battle/scene/game_scene2.h"
#include "profile/play_time.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

void countDown(GameScene2& game) {
    game.floorHud.showCountdown(game.flow.gi_stageTimer);
    // The timer is shown before it is lowered: from 3, the ticks show 3, 2, 1 and 0, and the
    // strike comes with the 0. It repeats on each tick for as long as the timer stays at 0.
    if (game.flow.gi_stageTimer == 0) return game.strikeForTimeOver();
    --game.flow.gi_stageTimer;
}

}  // namespace

void GameScene2::SumTime() {
    if (!isPlaying()) return;
    floorHud.showRunClock(++flow.gi_clearTime);

    const long long gi_googlePlayTime = profile.LoadData(key::kPlayTime);
    if (const auto earned = playTimeAchievement(gi_googlePlayTime + ++flow.gi_battleTime)) unlockAchievement(*earned);

    if (++flow.gi_woodBoxTimer >= kGoddessGiftInterval) {
        flow.gi_woodBoxTimer = 0;
        adWoodBox();
    }
    // The countdown stands between floors, while the run clock and the gift timer above go on.
    if (!flow.gb_timeStop) countDown(*this);
}

void GameScene2::resetCountdown() {
    flow.gi_stageTimer = countdownSeconds(stage.floor);
}

}  // namespace kestrune::battle
