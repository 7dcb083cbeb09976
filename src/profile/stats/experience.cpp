/*
 * Works out how much experience a level takes and what a gain is worth, and moves the account up.
 */
#include "profile/stats/experience.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace kestrune {

float expNeeded(int level) {
    constexpr int kLastRow = 200;
    constexpr double kFactorByTenLevels[] = {0.6, 0.7, 0.9, 1.2,  1.6,  2.1,  2.7,  3.4,  4.2,  5.1, 6.1,
                                             7.2, 8.4, 9.7, 11.1, 12.6, 14.2, 15.9, 17.7, 19.6, 21.6};
    const int row = std::clamp(level, 0, kLastRow);
    // The factor changes every ten levels: level 10 needs (900 * 100 + 4500) * 0.7 = 66150. Row
    // 200 uses the last factor.
    return static_cast<float>((900 * row * row + 4500) * kFactorByTenLevels[row / 10]);
}

int expGain(int earned, float expPlusP, float rate) {
    return clampToInt(rate * ((100 + expPlusP) * static_cast<float>(earned) / 100));
}

ExpOutcome AccountLevel::credit(int gain) {
    if (gi_knightageLv >= kMaxAccountLevel) {
        *this = {kMaxAccountLevel, 0};
        return ExpOutcome::AtCap;
    }
    gf_knightageExp += static_cast<float>(gain);
    if (gf_knightageExp < expNeeded(gi_knightageLv)) return ExpOutcome::Gained;
    // Must come before the increment, since the price is that of the level being left.
    gf_knightageExp -= expNeeded(gi_knightageLv);
    ++gi_knightageLv;
    return ExpOutcome::LevelUp;
}

}  // namespace kestrune
