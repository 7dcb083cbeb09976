#pragma once

#include "profile/stats/unit_gifts.h"
#include "profile/unit.h"

namespace kestrune {

/// What the artifacts of one party member add up to. "Plus" is added, "PlusP" is added to a per cent, and "MulP" is a
/// per cent applied after the flat bonuses.
struct ArtifactBonusBlock {
    float abilityAF_hpPlus = 0;
    float abilityAF_hpPlusP = 0;
    float abilityAF_gaugePlusP = 0;
    float abilityAF_atkPlus = 0;
    float abilityAF_atkSpeedPlusP = 0;
    float abilityAF_servantSpeedPlus = 0;
    float abilityAF_skillDmgPlusP = 0;
    float abilityAF_skillChargePlusP = 0;
    float abilityAF_critPlusP = 0;
    float abilityAF_critDmgPlusP = 0;
    float abilityAF_evadeP = 0;
    float abilityAF_blockP = 0;
    float abilityAF_lifeStealP = 0;
    float abilityAF_markStat1P = 0;  ///< Experience.
    float abilityAF_markStat2P = 0;  ///< Gold.
    float abilityAF_skillTimePlusP = 0;
    float abilityAF_mark1 = 0;
    float abilityAF_mark2 = 0;
    float abilityAF_mark3 = 0;
    float abilityAF_defPlus = 0;
    float abilityAF_servantAtkPlusP = 0;
    float abilityAF_servantCritPlusP = 0;
    float abilityAF_atkMulP = 0;
    float abilityAF_hpMulP = 0;
    float abilityAF_defMulP = 0;
    float abilityAF_hpRegenP = 0;
};

/// Adds one artifact's bonuses to `block`. An id that is no artifact adds nothing.
void loadArtefactData(ArtifactBonusBlock& block, const Unit& artifact);

std::optional<UnitGifts> artifactGifts(ArtifactId id);

}  // namespace kestrune
