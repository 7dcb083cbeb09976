#pragma once

#include "battle/rules/buffs.h"
#include "engine/core/chance.h"
#include "engine/core/geometry.h"
#include "profile/stats/goddess_stats.h"

namespace kestrune::battle {

/// Seconds between two shots at an attack speed in per cent.
constexpr float fireInterval(float attackSpeed) {
    return 18 / std::max(attackSpeed, 1.f);
}

/// Auto fire is this much as fast as a held button.
inline constexpr float kAutoFireShare = 0.8f;

/// How a shot sets off.
struct Launch {
    Vec2 start;
    Vec2 velocity;   ///< Per step.
    float rotation;  ///< Degrees clockwise.
};

/// Straight ahead of a hero who stands at `feet`.
constexpr Vec2 straightAhead(Vec2 feet) {
    return {1000, feet.y + 40};
}

Launch heroLaunch(Vec2 feet, Vec2 target);
Launch servantLaunch(Vec2 servant, Vec2 target);
Launch goddessLaunch(Vec2 goddess, Vec2 target);

/// A point more likely than the figure says.
bool rollHeroCrit(float critP, const Buffs& buffs, Chance& chance);
bool rollServantCrit(float critP, Chance& chance);

struct GoddessBlow {
    float damage;
    bool critical;
};

/// Her damage and whether it shows as critical are rolled apart.
GoddessBlow rollGoddessBlow(const GoddessStatBlock& goddess, const Buffs& buffs, Chance& chance);

}  // namespace kestrune::battle
