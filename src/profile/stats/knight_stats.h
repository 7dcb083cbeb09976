#pragma once

#include <array>

#include "profile/ids.h"
#include "profile/stats/artifact_stats.h"
#include "profile/stats/blessings.h"
#include "profile/stats/knight_perks.h"
#include "profile/stats/knight_stat_block.h"
#include "profile/stats/servant_stats.h"

namespace kestrune {

/// How far the player has raised one hero.
struct Knight {
    KnightKind kind = KnightKind::None;
    int level = 1;  ///< 0 while the hero is locked.
    int star = 1;
    int tier = 0;
    int honorTrack = 0;  ///< HP and attack.
    int track1 = 0;      ///< Attack and attack speed.
    int track2 = 0;      ///< Defense and movement.
};

/// Each kind's aura, by kind. In that order they raise the skill damage, the critical chance, the life steal, the
/// attack speed and the critical damage of the other kinds.
using AuraBonus = std::array<float, kKnightKinds>;

/// Sets the aura of one kind and leaves the others.
void loadElvaneAuraData(AuraBonus& auras, KnightKind kind, int star);

/// All that a hero is given by others.
struct KnightBonuses {
    ServantBonusBlock servant;
    ArtifactBonusBlock artifacts;
    MiracleBonusBlock miracles;
    AuraBonus auras{};
};

/// All zero when there is no hero.
KnightStatBlock loadDuvezadData(const Knight& knight, const KnightBonuses& bonuses = {});

}  // namespace kestrune
