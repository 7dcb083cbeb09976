/*
 * Derives the goddess's figures from the account level and the blessings; attack and healing grow
 * with the level, while her MP pool is fixed.
 */
#include "profile/stats/goddess_stats.h"

namespace kestrune {

GoddessStatBlock loadGoddessData(int accountLevel, const MiracleBonusBlock& miracles) {
    constexpr float kFullMp = 60000;
    const auto level = static_cast<float>(accountLevel);
    // At level 10 with a 50 per cent bonus this is 150 * 5000 / 100 = 7500; critical damage
    // without blessings is 1.2 times that.
    const float attack = (100 + miracles.vMiracle_goddessAtkPlusP) * (500 * level) / 100;
    return {
        .goddess_attack = attack,
        .goddess_attackSpeed = 3 + miracles.vMiracle_goddessSpeedPlus,
        .goddess_critP = miracles.vMiracle_goddessCritPlusP,
        .goddess_critDamage = attack + attack * (miracles.vMiracle_goddessCritDmgPlusP + 20) / 100,
        .goddess_mpMax = kFullMp,
        .goddess_mpGain = 100 + miracles.vMiracle_goddessMpPlusP,
        .goddess_skillMp = kFullMp,
        .goddess_skillHeal = (miracles.vMiracle_goddessHealPlusP + 100) * (level * (level - 1) * 125 + 10000) / 100,
    };
}

}  // namespace kestrune
