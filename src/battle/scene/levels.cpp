// The account's experience, and all that a new level brings.

#include "app/sound/sounds.h"
#include "battle/scene/game_scene2.h"
#include "engine/core/numbers.h"
#include "platform/platform.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

// A notice that ends the run sets the flag first, so that its callback leaves through `FailStart`.
// The combo is saved for the next battle to resume.
void announceUnlock(GameScene2& game, const LevelNotice& notice) {
    if (notice.endsRun) {
        game.flow.leavesAfterNotice = true;
        game.profile.set(flag::kSaveCombo, game.combo.gi_combo);
    }
    game.unlockNotice.show(notice, [&game] {
        if (game.flow.leavesAfterNotice) game.FailStart();
    });
}

void celebrateLevel(GameScene2& game, int level) {
    if (const auto earned = levelAchievement(level)) game.unlockAchievement(*earned);
    game.app.platform.analytics().logEvent("level_up", {{"character", "Goddess"}, {"level", std::to_string(level)}});
    playEffect(sfx::kLevelUp);
    game.levelUpPopup.show(level);
    game.topBar.enablePause(true);

    // The story stops the fight before the unlock notice is shown, so a notice on the same level
    // appears over a battle that is already ending.
    if (level == kStoryLevel && game.storyPlayer.gi_Story < story::kArrival) game.stopForStory();
    if (const auto notice = levelNotice(level)) announceUnlock(game, *notice);
}

}  // namespace

void GameScene2::getExp(int exp) {
    // The sum is made in `long long`, because 2147483647 + 1 would overflow an `int` before it
    // could be clamped.
    flow.gi_battleExp = clampToInt(static_cast<long long>(flow.gi_battleExp) + exp);
}

// Does nothing in modes that earn no experience. A gain of 0 is left out of the missions but still
// reaches `credit`, which may find a level-up due. At the cap the bar is drawn full, at 100,
// whatever the account's percentage.
void GameScene2::setExp(int exp) {
    if (!earnsExp(stage.mode, stage.training)) return;
    const int gain = expGain(exp, hero.stats.knight.knight_expPlusP);
    if (gain > 0) missions.count(Deed::ExpGained, gain);

    const ExpOutcome outcome = account.credit(gain);
    topBar.showAccount(account.level(), outcome == ExpOutcome::AtCap ? 100 : account.percent());
    if (outcome == ExpOutcome::AtCap) topBar.showTopLevel();
    if (outcome == ExpOutcome::LevelUp) celebrateLevel(*this, account.level());
}

void GameScene2::MidSaveData() {
    account.MidSaveData(party, flow.gi_battleTime);
}

}  // namespace kestrune::battle
