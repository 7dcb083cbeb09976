/*
 * Holds the blessing levels and the bonuses worked out from them. The levels go through
 * miracleBonuses once per party, and the one resulting block serves each hero as well as the
 * goddess.
 */
#pragma once

#include <array>

namespace kestrune {

inline constexpr int kMaxBlessingLevel = 100;

/// The levels of the three lists of blessings.
struct Blessings {
    std::array<int, 6> B_Miracle_Lv{};
    std::array<int, 6> V_Miracle_Lv{};
    std::array<int, 11> G_Miracle_Lv{};  ///< The goddess's; only the first six give a bonus.
};

// In percentage points unless the name ends in a bare Plus: vMiracle_defPlus and
// vMiracle_goddessSpeedPlus are flat amounts.
struct MiracleBonusBlock {
    float vMiracle_atkPlusP = 0;
    float vMiracle_hpPlusP = 0;
    float vMiracle_atkSpeedPlusP = 0;
    float vMiracle_skillDmgPlusP = 0;
    float vMiracle_skillChargePlusP = 0;
    float vMiracle_gaugePlusP = 0;
    float vMiracle_atkMulP = 0;
    float vMiracle_hpMulP = 0;
    float vMiracle_critDmgPlusP = 0;
    float vMiracle_defPlus = 0;
    float vMiracle_critPlusP = 0;
    float vMiracle_skillTimePlusP = 0;
    float vMiracle_goddessAtkPlusP = 0;
    float vMiracle_goddessSpeedPlus = 0;
    float vMiracle_goddessCritDmgPlusP = 0;
    float vMiracle_goddessCritPlusP = 0;
    float vMiracle_goddessMpPlusP = 0;
    float vMiracle_goddessHealPlusP = 0;
};

MiracleBonusBlock miracleBonuses(const Blessings& blessings);

}  // namespace kestrune
