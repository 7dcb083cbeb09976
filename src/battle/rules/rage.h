#pragma once

#include "battle/rules/monster_stats.h"

namespace kestrune::battle {

inline constexpr int kRageSkillCount = 15;
inline constexpr int kFullAnger = 100;
/// The gauge holds whole numbers, so each hit adds 2.
inline constexpr float kAngerPerHit = 2.5f;
/// From full anger to the skill.
inline constexpr float kRageDelay = 3;
inline constexpr float kRageSeconds = 5;

/// How the boss's skeleton changes while a skill runs.
enum class RageLook {
    Unchanged,
    Frenzied,  ///< tinted red and animated faster
    Ghostly,   ///< nearly invisible
    Giant,     ///< enlarged
};

/// What a boss does in its rage.
struct RageSkill {
    // Per cent added to the stat.
    float speed = 0;
    float attack = 0;
    float defence = 0;
    float range = 0;
    // The chance is doubled and these points are added; 0 leaves it alone.
    float critChance = 0;
    float evasion = 0;
    float block = 0;

    float heal = 0;         ///< per cent of its maximum hit points
    bool strikes = false;   ///< hits the hero at once, wherever the boss stands
    bool cleanses = false;  ///< ends its slow, burn, bleeding and poison
    RageLook look = RageLook::Unchanged;
    const char* sound = "";
};

/// Skill 1..15, as in `MonsterTraits::rageSkill`; any other number gives a skill that does nothing.
const RageSkill& rageSkill(int number);

/// The stats of a boss while the skill runs.
MonsterStatBlock enraged(MonsterStatBlock stats, const RageSkill& skill);

/// The boss's hit points after the skill's heal.
float hpAfterRageHeal(float hp, float hpMax, const RageSkill& skill);

/// The damage of a strike, from the attack that the boss had before the skill.
constexpr float rageStrikeDamage(float calmAttack) {
    return calmAttack * 0.5f;
}

/// Whether the kind forgoes its entry dash while it rages: those whose skill makes them faster anyway.
bool skipsDashInRage(MonsterKind kind);

}  // namespace kestrune::battle
