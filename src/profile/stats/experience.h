#pragma once

#include "profile/stage_mode.h"

namespace kestrune {

inline constexpr int kMaxAccountLevel = 100;

/// Where action points stop coming back, and what a level-up refills them to.
inline constexpr int kFullActionPoints = 50;
/// How long a point takes to come back; full points wait as long for the next.
inline constexpr int kSecondsPerActionPoint = 300;

/// The experience that leads from `level` to the next, for levels 0..200.
float expNeeded(int level);

/// Only adventure progress and training raise the account.
constexpr bool earnsExp(StageMode mode, bool training) {
    return mode.isProgress() || (training && !mode.isAnyDungeon());
}

/// What `earned` is worth with the active hero's bonus.
int expGain(int earned, float expPlusP, float rate = 1);

enum class ExpOutcome {
    Gained,
    LevelUp,
    AtCap,  ///< The gain was dropped.
};

/// The account's level, which is the goddess's, and its way to the next.
struct AccountLevel {
    int gi_knightageLv = 1;
    float gf_knightageExp = 0;

    /// Rises one level at most; what is left over completes the next level at the next call, even with a gain of 0.
    ExpOutcome credit(int gain);
    float percent() const { return gf_knightageExp / (expNeeded(gi_knightageLv) / 100); }
};

}  // namespace kestrune
