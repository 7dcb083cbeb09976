#pragma once

#include "lobby/rules/upgrade_step.h"
#include "profile/stats/knight_stats.h"

namespace kestrune::lobby {

enum class SkillTrack { Attack, Defense };

constexpr bool isUnlocked(const Knight& hero) {
    return hero.level > 0;
}
/// The second ladder begins where the first ends.
constexpr bool hasAllStars(const Knight& hero) {
    return hero.star >= kMaxKnightStar;
}
constexpr int trackLevel(const Knight& hero, SkillTrack track) {
    return track == SkillTrack::Attack ? hero.track1 : hero.track2;
}

/// Gold for the step from `level`.
int knightLvCost(int level);
/// Honor for the step from `honorTrack`.
int knightUpCost(int honorTrack);

UpgradeStep levelStep(const Knight& hero);
UpgradeStep honorStep(const Knight& hero);
/// These two cost their currency first, then the hero's own souls.
UpgradeStep starStep(const Knight& hero);
UpgradeStep tierStep(const Knight& hero);
/// A currency, then one or two materials.
UpgradeStep trackStep(const Knight& hero, SkillTrack track);

}  // namespace kestrune::lobby
