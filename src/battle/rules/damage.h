#pragma once

#include "battle/rules/monster_stats.h"
#include "engine/core/chance.h"
#include "profile/stats/knight_stat_block.h"

namespace kestrune::battle {

/// Who hits a monster.
enum class DamageSource {
    Status = 0,   ///< a tick of burn or poison
    Goddess = 1,  ///< her shot
    Hero = 3,     ///< the hero's shot
    Sure = 10,    ///< a servant's shot, a skill or a bomb: never evaded or blocked
};

/// What became of one hit.
struct Hit {
    float damage = 0;
    bool evaded = false;
    bool blocked = false;
};

/// A monster's melee hit or shot.
struct Blow {
    int damage = 0;
    bool critical = false;
};

/// What gets through a defence, a monster's or a hero's: all of it at 0, never less than a tenth.
float afterDefence(float amount, float defence);

/// Rolls an evasion or a block, to a tenth of a per cent. A chance of 0 draws no number.
bool rollPerMille(float percent, Chance& chance);

/// What is left of a blocked hit.
constexpr float afterBlock(float damage) {
    return damage * 40 / 100;
}

/// One hit on a monster: defence, bleeding, evasion, then block.
Hit rollHitOnMonster(float amount, DamageSource source, const MonsterStatBlock& target, bool bleeding, Chance& chance);

/// One hit on a hero: evasion, defence, then block.
Hit rollHitOnHero(float amount, const KnightStatBlock& knight, Chance& chance);

/// The hit points that the hero regains from dealing `damage`; 0 for sources that steal no life.
float stolenLife(float damage, DamageSource source, float lifeStealPercent);

/// Rolls whether a monster's attack is critical, and gives its damage.
Blow rollMonsterBlow(const MonsterStatBlock& attacker, Chance& chance);

}  // namespace kestrune::battle
