// The count of kills.

#include "battle/scene/game_scene2.h"

namespace kestrune::battle {

void GameScene2::resumeCombo() {
    // The saved count is cleared as it is taken, so it resumes one battle only; outside the
    // adventure it stays in the profile.
    if (const int saved = profile.get(flag::kSaveCombo); saved > 0 && stage.mode.isAdventure()) {
        combo.gi_combo = saved;
        profile.set(flag::kSaveCombo, 0);
    }
    comboDisplay.showBest(combo.gi_combo);
}

void GameScene2::comboFontEffect() {
    // Added as a double, so that a count at the top of the int range cannot overflow before it is
    // clamped.
    const int kills = combo.gi_combo = clampToInt(combo.gi_combo + 1.0);
    combo.gi_battleBestCombo = std::max(combo.gi_battleBestCombo, kills);
    if (stage.mode.isAdventure()) combo.gi_stageBestCombo = combo.gi_battleBestCombo;
    missions.monsterKilled(stage.mode, stage.training, kills);
    comboDisplay.pop(kills);
    comboDisplay.showBest(combo.gi_battleBestCombo);
}

void GameScene2::eventMonsterGet() {
    comboDisplay.showEventMonsters(++combo.eventMonsters);
}

}  // namespace kestrune::battle
