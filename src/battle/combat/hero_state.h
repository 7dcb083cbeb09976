#pragma once

#include "profile/stats/party_stats.h"

namespace kestrune::battle {

/// One party slot in the fight.
struct SlotState {
    bool gi_knightAlive = false;
    int gi_knightHP = 0;
    int gi_knightHPMax = 0;
    int gi_knightMP = 0;
    int gi_knightMPMax = 0;
};

struct Buffs {
    bool gb_buffAttackSpeed = false;
    bool gb_buffCritDamage = false;
    bool gb_buffAttack = false;
    bool gb_buffCritChance = false;
    bool gb_buffShield = false;
    bool gb_buffDash = false;
    bool gb_buffDoubleShot = false;
    float gf_buffAttackSpeed = 0;
    float gf_buffCritDamage = 0;
    float gf_buffAttack = 0;
    float gf_buffCritChance = 0;
};

/// The party fights one hero at a time.
struct HeroState {
    int gi_knightSlot = 0;
    std::array<SlotState, kPartySize> slots;
    MemberStats stats;  ///< Of the slot in play.
    int gi_servantId = 0;
    Buffs buffs;
    bool gb_autoMode = false;
    bool gb_shooting = false;

    SlotState& active() { return slots[static_cast<std::size_t>(gi_knightSlot)]; }
};

}  // namespace kestrune::battle
