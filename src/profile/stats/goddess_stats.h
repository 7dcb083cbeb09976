#pragma once

#include "profile/stats/blessings.h"

namespace kestrune {

struct GoddessStatBlock {
    float goddess_attack = 0;
    float goddess_attackSpeed = 0;
    float goddess_critP = 0;
    float goddess_critDamage = 0;
    float goddess_mpMax = 0;
    float goddess_mpGain = 0;     ///< Every 0.1 s.
    float goddess_skillMp = 0;    ///< What her skill needs.
    float goddess_skillHeal = 0;  ///< HP for the active hero.
};

GoddessStatBlock loadGoddessData(int accountLevel, const MiracleBonusBlock& miracles);

}  // namespace kestrune
