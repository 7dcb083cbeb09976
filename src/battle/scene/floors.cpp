// A floor from its banner to the start of the next.

#include "app/sound/sounds.h"
#include "battle/rules/achievements.h"
#include "battle/rules/music.h"
#include "battle/rules/stars.h"
#include "battle/rules/waves.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

void stageBGBSound(GameScene2& game) {
    if (const std::string_view music = floorMusic(game.stage); !music.empty()) playMusic(music);
}

void announceFloor(GameScene2& game) {
    const FloorKind kind = floorKind(game.stage);
    game.floorHud.announce(kind);
    if (kind != FloorKind::Ordinary) playEffect(floorOpening(kind).sound);
    game.floorHud.showFloor(game.floorTitle());
    if (!game.stage.training) game.banners.showFloor(floorInBlock(game.stage.floor));
}

void layDownWave(GameScene2& game) {
    const FloorKind kind = floorKind(game.stage);
    // The count covers the whole wave from the start, so killing the early monsters can't win the
    // floor while others are still to come.
    const int size = game.flow.gi_monsterLeft = waveSize(game.stage);
    std::vector<Action> wave{act::delay(kFirstSpawnDelay)};
    // Stops before the last spawn, which has its own delay and follows the boss's opening. A wave
    // of one skips the loop.
    for (int number = 1; number < size; ++number) {
        wave.push_back(act::call([&game, number] { game.MonsterStart(number); }));
        wave.push_back(act::delay(rollSpawnGap(game.stage, game.app.chance)));
    }
    if (isBossFloor(kind)) wave.push_back(act::call([&game] { game.BossStart(); }));
    wave.push_back(act::after(floorOpening(kind).lastSpawnDelay, [&game, size] { game.MonsterStart(size); }));
    // Runs under Pending::Wave so that cancelWave can drop the spawns still to come.
    game.run(Pending::Wave, act::sequence(std::move(wave)));
}

void commitFloor(GameScene2& game) {
    game.stageClearItem();
    game.MidSaveData();
}

// Training doesn't advance stage.floor; it uses up the saved training floors instead. With 2
// saved, the first two wins lower the count to 1 and 0 and start another wave, and the third win
// finds 0 and opens the result.
void clearTrainingFloor(GameScene2& game) {
    commitFloor(game);
    if (game.profile.LoadData(key::kTrainingFloors) <= 0) {
        game.clearBanner.hide();
        return game.ResultStart();
    }
    game.profile.add(key::kTrainingFloors, -1);
    game.missions.count(Deed::TrainingWaveCleared);
    game.floorHud.showFloor(game.floorTitle());
    game.run(Pending::NextFloor, act::after(4, [&game] { game.StageStart(); }));
}

}  // namespace

void GameScene2::StageStart() {
    if (isEnding()) return;
    flow.gb_timeStop = false;
    resetCountdown();
    stageBGBSound(*this);
    weather.hazeSkeleton.hide();
    if (stage.mode.isAdventure()) flow.gf_bgPosition = 0;
    // Training keeps the background it began with.
    if (changesBackground(stage) && !stage.training) initBg();
    announceFloor(*this);
    layDownWave(*this);
    setExp(0);
}

std::string GameScene2::floorTitle() const {
    return floorText(texts, stage, profile.LoadData(key::kTrainingFloors));
}

void GameScene2::MonsterStart(int number) {
    if (const auto spawn = rollSpawn(stage, number, app.chance)) monster(spawn->kind, spawn->named);
}

// With the count at 0, MonsterKill ignores any kill that still comes in, so a cancelled wave can't
// win its floor.
void GameScene2::cancelWave() {
    flow.gi_monsterLeft = 0;
    stopAction(Pending::Wave);
    stopAction(Pending::NextFloor);
    awaitLesson(TutorialStep::Done);
}

void GameScene2::MonsterKill() {
    if (flow.gi_monsterLeft == 0 || --flow.gi_monsterLeft > 0) return;
    if (stage.training) return clearTrainingFloor(*this);

    // The floor is raised first, since the test for a complete run and the saved progress both
    // work from the advanced number.
    ++stage.floor;
    flow.runComplete = isRunComplete(stage);
    saveProgress(profile, stage);
    gameDataLode();
    stageNext2();
}

void GameScene2::stageNext2() {
    // Holds the countdown during the three seconds before the next step; StageStart releases it.
    flow.gb_timeStop = true;
    // The heart pieces join the loot before commitFloor, so they belong to the floor just won.
    loot.gi_lootItem.add(kLootHeartPiece, rollHeartPieces(stage, profile.LoadData(key::kProgress), app.chance));
    commitFloor(*this);
    run(Pending::NextFloor, act::after(3, [this] { stageNextEND(); }));
}

void GameScene2::stageNextEND() {
    // An ending may have begun during the wait, and then no further floor may start.
    if (isEnding()) return;
    dismissMonsters();
    missions.floorAdvanced(stage.mode);
    if (!flow.runComplete) return StageStart();

    if (hasFinishedDifficulty()) unlockAchievement(adventureAchievement(stage.difficulty));
    if (stage.mode.isChosen()) {
        // The result opens 1.5 seconds later and shows gi_clearTime again. Stopping the clock here
        // keeps that time equal to the one compared and saved below.
        stopTicks({Tick::SumTime});
        const int block = clearedBlockIndex(stage);
        const bool best = isBestTime(flow.gi_clearTime, profile.LoadData(key::kStageTime, block));
        if (best) profile.SaveData(key::kStageTime, flow.gi_clearTime, block);
    }
    run(Pending::NextFloor, act::after(1.5f, [this] { ResultStart(); }));
}

bool GameScene2::hasFinishedDifficulty() const {
    // Winning floor 500 leaves the stage at 501, so only a floor beyond the last counts as
    // finished.
    return stage.mode.isProgress() && stage.floor > kFloorsPerDifficulty;
}

}  // namespace kestrune::battle
