/*
 * Decides what a hit does to a monster or a hero, drawing all luck from the `Chance` passed in.
 * `rollMonsterBlow` gives damage before any defence, the two hit functions reduce an amount by
 * defence and block, and `stolenLife` turns damage into healing. How many numbers are drawn
 * depends on the path taken, so reordering the tests shifts later rolls.
 */
#include "battle/rules/damage.h"

#include "engine/core/numbers.h"

namespace kestrune::battle {

float afterDefence(float amount, float defence) {
    // At defence 3000 the share is 33000 / 60000 = 0.55, so 110 of 200 get through. It nears 0.1
    // as the defence grows.
    const float share = (defence + 30000) / (30000 + 10 * defence);
    const float absorbedPercent = 100 - share * 100;
    return (100 - absorbedPercent) / 100 * amount;
}

bool rollPerMille(float percent, Chance& chance) {
    // A chance of 2.5 wins on 1 to 25 of 1000.
    return percent > 0 && percent * 10 >= static_cast<float>(chance.below(1000) + 1);
}

Hit rollHitOnMonster(float amount, DamageSource source, const MonsterStatBlock& target, bool bleeding, Chance& chance) {
    const float damage = afterDefence(amount, target.gf_monsterDefence) * (bleeding ? 1.5f : 1);
    // Returns before any draw, but after defence and bleeding have been counted.
    if (source == DamageSource::Sure) return {damage};
    if (rollPerMille(target.gf_monsterEvasion, chance)) return {.evaded = true};
    // An amount of 200 against defence 3000 is 165 on a bleeding target, and 66 if blocked.
    if (rollPerMille(target.gf_monsterBlock, chance)) return {.damage = afterBlock(damage), .blocked = true};
    return {damage};
}

Hit rollHitOnHero(float amount, const KnightStatBlock& knight, Chance& chance) {
    if (rollPerMille(knight.knight_evadeP, chance)) return {.evaded = true};
    const float damage = afterDefence(amount, knight.knight_defense);
    const bool blocked = rollPerMille(knight.knight_blockP, chance);
    return {.damage = blocked ? afterBlock(damage) : damage, .blocked = blocked};
}

float stolenLife(float damage, DamageSource source, float lifeStealPercent) {
    const bool steals = source == DamageSource::Hero || source == DamageSource::Sure;
    return steals && damage > 0 && lifeStealPercent > 0 ? damage * lifeStealPercent / 100 : 0;
}

Blow rollMonsterBlow(const MonsterStatBlock& attacker, Chance& chance) {
    // The critical figure replaces the plain attack; it is not added to it.
    const bool critical = 100 - attacker.gf_monsterCritChance < static_cast<float>(chance.below(100));
    return {clampToInt(critical ? attacker.gf_monsterCritAttack : attacker.gf_monsterAttack), critical};
}

}  // namespace kestrune::battle
