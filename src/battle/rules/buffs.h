#pragma once

namespace kestrune::battle {

/// What skills and items have switched on. A buff runs to its end whoever is in play.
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

    // What each adds just now: 0 while it is off.
    constexpr float attackSpeed() const { return gb_buffAttackSpeed ? gf_buffAttackSpeed : 0; }
    constexpr float critDamageP() const { return gb_buffCritDamage ? gf_buffCritDamage : 0; }
    constexpr float attackP() const { return gb_buffAttack ? gf_buffAttack : 0; }
    constexpr float critChance() const { return gb_buffCritChance ? gf_buffCritChance : 0; }
};

}  // namespace kestrune::battle
