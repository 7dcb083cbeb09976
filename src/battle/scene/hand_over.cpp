/*
 * Turns the profile's flags and saved progress into the stage a battle starts with, and writes the
 * progress back. The adventure keeps difficulty and floor in a single progress number, while a
 * dungeon keeps a floor for each difficulty under its mode's own key. Both are clamped on loading,
 * so a stored value out of range still gives a valid floor.
 */
#include "battle/scene/hand_over.h"

#include "battle/rules/floor_plan.h"
#include "engine/core/log.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

int savedFloor(const ProfileStore& profile, const Stage& stage) {
    if (stage.mode.isAnyDungeon()) {
        return std::clamp(profile.LoadData(stage.mode.progressKey(), stage.difficulty), 0, kDungeonCleared);
    }
    // A chosen mode's value is itself the floor. Training is left out here and takes its floor
    // from the adventure's progress.
    if (stage.mode.isChosen() && !stage.training) return stage.mode.value;

    const int progress = profile.LoadData(key::kProgress);
    logLine("Load = gi_GameSubStage = {}", progress);
    // A stored 0 is raised to 1, the first step of progress.
    return floorOfProgress(std::clamp(progress, 1, kLastProgress));
}

}  // namespace

Stage handedOverStage(const ProfileStore& profile) {
    Stage stage{.mode = {profile.get(flag::kGameStage)},
                .difficulty = std::clamp(profile.get(flag::kGameDifficulty), 1, kDifficultyCount)};
    logLine("gi_GameStage gi_GameStage = {} , gi_Difficulty = {}", stage.mode.value, stage.difficulty);
    stage.training = stage.mode.isAdventure() && profile.get(flag::kRepeatMode);
    // This comes last because `savedFloor` reads the mode, the difficulty and the training flag
    // set above.
    stage.floor = savedFloor(profile, stage);
    logLine("gi_GameSubStage = {}", stage.floor);
    return stage;
}

void saveProgress(ProfileStore& profile, const Stage& stage) {
    if (stage.mode.isAnyDungeon()) profile.SaveData(stage.mode.progressKey(), stage.floor, stage.difficulty);
    if (!stage.mode.isProgress()) return;
    const int progress = progressOf(stage.difficulty, stage.floor);
    if (progress > profile.LoadData(key::kProgress)) profile.SaveData(key::kProgress, progress);
}

bool offersNextBattle(const ProfileStore& profile, const Stage& stage) {
    return stage.mode.isAdventure() && !stage.training && profile.LoadData(key::kActionPoints) >= kBattleActionPoints;
}

}  // namespace kestrune::battle
