/*
 * Works out how allied shots set off and whether they are critical, keeping no state of its own.
 * The launch functions choose a start and an aim and leave the trigonometry to `launch`. The crit
 * rolls compare a draw from 0 to 99 with a percentage.
 */
#include "battle/rules/allied_fire.h"

#include <cmath>
#include <numbers>

#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

/// Heroes and servants shoot flatter than they aim.
constexpr Vec2 kArrowSpeed{29.4, 21};
constexpr Vec2 kGoddessSpeed{11, 11};

// The rotation follows the aim, but unequal speeds flatten the path: aimed 45 degrees up, an arrow
// moves about (20.8, 14.8) per step and is still turned by -45.
Launch launch(Vec2 start, Vec2 towards, Vec2 speed) {
    const float angle = std::atan2(towards.y, towards.x);
    return {start, {std::cos(angle) * speed.x, std::sin(angle) * speed.y}, -angle * 180 / std::numbers::pi_v<float>};
}

// A chance of 10 wins on 91 to 99, nine draws in a hundred; a chance of 0 never wins.
bool rollAbove(float critP, Chance& chance) {
    return 100 - critP < static_cast<float>(chance.below(100));
}

// The base is cut to a whole number before the buff is added: 12.7 and 5.5 give 17, where the
// plain sum would give 18.
float wholeCritChance(float critP, const Buffs& buffs) {
    return std::trunc(std::trunc(critP) + buffs.critChance());
}

}  // namespace

Launch heroLaunch(Vec2 feet, Vec2 target) {
    constexpr Vec2 kMuzzle{38.36556, 68.232964};
    // The aim is measured from 40 above the feet, not from the muzzle. That matches the 40 in
    // `straightAhead`, so such a shot flies level.
    return launch(feet + kMuzzle, target - feet - Vec2{0, 40}, kArrowSpeed);
}

Launch servantLaunch(Vec2 servant, Vec2 target) {
    return launch(servant + Vec2{50, 30}, target - servant, kArrowSpeed);
}

Launch goddessLaunch(Vec2 goddess, Vec2 target) {
    constexpr float kStaffLength = 30;
    Launch shot = launch(goddess + Vec2{0, 20}, target - goddess, kGoddessSpeed);
    // Moves the start 30 along the aim. Dividing by the x speed alone is enough because her two
    // speeds are equal.
    shot.start += shot.velocity * (kStaffLength / kGoddessSpeed.x);
    return shot;
}

bool rollHeroCrit(float critP, const Buffs& buffs, Chance& chance) {
    return static_cast<float>(chance.below(100)) <= wholeCritChance(critP, buffs);
}

bool rollServantCrit(float critP, Chance& chance) {
    return rollAbove(critP, chance);
}

GoddessBlow rollGoddessBlow(const GoddessStatBlock& goddess, const Buffs& buffs, Chance& chance) {
    // The first roll picks the base damage and ignores the crit buff; the second counts it. The
    // bonuses compound: 200 with 50 per cent attack is 300, and a critical with 20 per cent more
    // is 360.
    float damage = rollAbove(goddess.goddess_critP, chance) ? goddess.goddess_critDamage : goddess.goddess_attack;
    damage += damage / 100 * buffs.attackP();
    const bool critical = rollAbove(wholeCritChance(goddess.goddess_critP, buffs), chance);
    if (critical) damage += damage / 100 * buffs.critDamageP();
    return {damage, critical};
}

}  // namespace kestrune::battle
