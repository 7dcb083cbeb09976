#pragma once

#include "profile/stats/artifact_stats.h"
#include "profile/unit.h"

namespace kestrune {

struct ServantBonusBlock {
    // The servant's own shots.
    float abilitySV_attack = 0;
    float abilitySV_attackSpeed = 0;
    float abilitySV_critP = 0;
    float abilitySV_critDamage = 0;

    // What it gives its hero, named as in `ArtifactBonusBlock`.
    float abilitySV_hpPlus = 0;
    float abilitySV_hpPlusP = 0;
    float abilitySV_gaugePlusP = 0;
    float abilitySV_atkPlusP = 0;
    float abilitySV_atkPlus = 0;
    float abilitySV_atkSpeedPlusP = 0;
    float abilitySV_skillDmgPlusP = 0;
    float abilitySV_skillChargePlusP = 0;
    float abilitySV_critPlusP = 0;
    float abilitySV_critDmgPlusP = 0;
    float abilitySV_moveSpeedPlusP = 0;
    float abilitySV_evadeP = 0;
    float abilitySV_blockP = 0;
    float abilitySV_lifeStealP = 0;
    float abilitySV_markStat1P = 0;
    float abilitySV_skillTimePlusP = 0;
    float abilitySV_mark1 = 0;
    float abilitySV_mark2 = 0;
    float abilitySV_mark3 = 0;
    float abilitySV_atkMulP = 0;
    float abilitySV_hpMulP = 0;
    float abilitySV_hpRegenP = 0;
};

/// A servant's figures beside a hero who wears `artifacts`; all zero for an id that is no servant.
ServantBonusBlock loadServantData(const Unit& servant, const ArtifactBonusBlock& artifacts = {});

std::optional<UnitGifts> servantGifts(ServantId id);

}  // namespace kestrune
