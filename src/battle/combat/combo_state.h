#pragma once

namespace kestrune::battle {

/// Monsters killed since the hero was last hurt.
struct ComboState {
    int gi_combo = 0;
    int gi_battleBestCombo = 0;
    int gi_stageBestCombo = 0;  ///< In the adventure only; it decides the stars.
    int eventMonsters = 0;      ///< Killed in this battle, hurt or not.
};

}  // namespace kestrune::battle
