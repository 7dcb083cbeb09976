#pragma once

#include <optional>

#include "battle/rules/buffs.h"
#include "engine/core/geometry.h"
#include "engine/core/numbers.h"
#include "profile/stats/party_stats.h"

namespace kestrune::battle {

/// One party slot in the fight.
struct SlotState {
    bool gi_knightAlive = false;
    int gi_knightHP = 0;
    int gi_knightHPMax = 0;
    int gi_knightMP = 0;
    int gi_knightMPMax = 0;
    int gi_knightMPRegen = 0;
    int gi_knightSkillCost = 0;

    void gainHP(double amount) { gi_knightHP = std::min(gi_knightHPMax, clampToInt(gi_knightHP + amount)); }
    void gainMP(double amount) { gi_knightMP = std::min(gi_knightMPMax, clampToInt(gi_knightMP + amount)); }
    float mpPercent() const { return percentOf(static_cast<float>(gi_knightMP), static_cast<float>(gi_knightMPMax)); }
};

enum class Stance { Running, Shooting };

/// The party fights one hero at a time.
struct HeroState {
    static constexpr int kJumps = 2;

    int gi_knightSlot = 0;
    std::array<SlotState, kPartySize> slots;
    MemberStats stats;  ///< Of the slot in play.
    int gi_servantId = 0;
    Buffs buffs;

    bool gb_autoMode = false;
    bool gb_shooting = false;
    bool gb_invulnerable = false;  ///< For a moment after an evasion.
    int gi_jumpCount = kJumps;     ///< Jumps left before landing.
    Vec2 gf_target;                ///< On the last monster that was within reach.

    std::optional<int> skillSlot;    ///< Whose skill is running, from its cut-in to its last hit.
    bool goddessHasSeenFoe = false;  ///< She holds her fire until the first monster has come on screen.
    float goddess_mp = 0;
    bool gb_goddessSkill = false;  ///< Her gauge is draining, and does not fill.

    SlotState& active() { return slots[static_cast<std::size_t>(gi_knightSlot)]; }
    bool gb_skillRunning() const { return skillSlot.has_value(); }

    std::optional<int> firstAlive() const {
        for (int slot = 0; slot < kPartySize; ++slot) {
            if (slots[slot].gi_knightAlive) return slot;
        }
        return std::nullopt;
    }
};

}  // namespace kestrune::battle
