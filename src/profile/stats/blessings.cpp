/*
 * Multiplies each blessing level by a fixed step; the heroes' and the goddess's formulas add the
 * products in. Levels are used as they stand, with no clamp to kMaxBlessingLevel.
 */
#include "profile/stats/blessings.h"

namespace kestrune {

MiracleBonusBlock miracleBonuses(const Blessings& blessings) {
    // Bound by position: swapping the first two lists in Blessings would still compile and would
    // exchange their bonuses.
    const auto& [b, v, g] = blessings;
    const auto bonus = [](int level, double perLevel) { return static_cast<float>(level * perLevel); };
    // Designated initializers must follow the field order of MiracleBonusBlock, hence v[5] before
    // v[3].
    return {
        .vMiracle_atkPlusP = bonus(b[0], 100),
        .vMiracle_hpPlusP = bonus(b[1], 100),
        .vMiracle_atkSpeedPlusP = bonus(b[2], 0.2),
        .vMiracle_skillDmgPlusP = bonus(b[3], 5),
        .vMiracle_skillChargePlusP = bonus(b[4], 0.5),
        .vMiracle_gaugePlusP = bonus(b[5], 2),
        .vMiracle_atkMulP = bonus(v[0], 1),
        .vMiracle_hpMulP = bonus(v[1], 1),
        .vMiracle_critDmgPlusP = bonus(v[2], 1),
        .vMiracle_defPlus = bonus(v[5], 100),
        .vMiracle_critPlusP = bonus(v[3], 0.2),
        .vMiracle_skillTimePlusP = bonus(v[4], 1),
        .vMiracle_goddessAtkPlusP = bonus(g[0], 10),
        .vMiracle_goddessSpeedPlus = bonus(g[1], 0.3),
        .vMiracle_goddessCritDmgPlusP = bonus(g[2], 2),
        .vMiracle_goddessCritPlusP = bonus(g[3], 0.3),
        .vMiracle_goddessMpPlusP = bonus(g[4], 1),
        .vMiracle_goddessHealPlusP = bonus(g[5], 5),
    };
}

}  // namespace kestrune
