#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/numbers.h"

namespace kestrune::battle {

/// What an icon over a monster stands for.
enum class StatusCode { None, Slow, Burn, Knockback, Bleed, Poison };

struct StatusRule {
    StatusCode code;
    const char* icon;
    float seconds;
    float tickSeconds = 0;  ///< between two ticks of damage; 0 for a status that deals none
};

inline constexpr std::array<StatusRule, 5> kStatuses{{
    {StatusCode::Slow, "Play_Shock01.png", 5},
    {StatusCode::Burn, "Play_Shock02.png", 5, 0.1f},
    {StatusCode::Knockback, "Play_Shock03.png", 1},
    {StatusCode::Bleed, "Play_Shock04.png", 3},
    {StatusCode::Poison, "Play_Shock05.png", 10, 1},
}};

/// The place 0..4 of a status in `kStatuses`, and of its icon among a monster's.
constexpr std::size_t statusIndex(StatusCode code) {
    return rowOf(code) - 1;
}

constexpr const StatusRule& statusRule(StatusCode code) {
    return kStatuses.at(statusIndex(code));
}

/// The raw damage of one tick: burning follows the hero's attack, poison the monster's own health.
constexpr float statusTickDamage(StatusCode code, float heroAttack, float monsterHPMax) {
    if (code == StatusCode::Burn) return heroAttack / 10;
    return code == StatusCode::Poison ? monsterHPMax / 50 : 0;
}

/// Where icon slot 0..4 lies, from the monster's feet.
constexpr Vec2 statusSlotPosition(int slot, float barHeight) {
    return {-35 + 40 * slot, barHeight + 40};
}

/// A monster's reaction to a hit: an optional jump, a move to `distance` behind where it stood, then a rest.
struct HitReaction {
    float distance;
    float jumpHeight = 0;
    float jumpSeconds = 0;    ///< 0 when there is no jump
    float restIntervals = 0;  ///< the rest, in the monster's attack intervals
    float restSeconds = 0;    ///< and in seconds

    /// The move that sets the monster down.
    static constexpr float kSettleSeconds = 0.1f;

    constexpr float rest(float attackInterval, float gameSpeed) const {
        return (restIntervals * attackInterval + restSeconds) * gameSpeed;
    }
};

inline constexpr HitReaction kKnockback{250, 150, 0.4f, 0.5f};
/// Clears the field for a hero's entrance.
inline constexpr HitReaction kEntranceKnockback{600, 150, 0.4f, 0.5f};
inline constexpr HitReaction kFlinch{0, 0, 0.2f};
/// From the hits of a hero's skill.
inline constexpr HitReaction kNudge{10};
/// From the thunder bomb.
inline constexpr HitReaction kShove{50};
/// When the break gauge is empty.
inline constexpr HitReaction kStagger{180, 80, 0.35f, 0, 0.5f};

}  // namespace kestrune::battle
