#pragma once

#include "battle/panels/floating_texts.h"
#include "battle/rules/damage.h"

namespace kestrune::battle {

enum class HitEffect {
    HeroHit,
    MonsterHit,
    CriticalHit,
    GoddessTap,
    Stagger,
    FatalSkill,  ///< Fills the screen when it is placed at its centre.
    ServantDeath,
    WalkerDeath,
    FlyerDeath,
    BossDeath,
};

/// The sparks and puffs of the fight, with their sounds, and the numbers over the monsters.
class HitEffects {
public:
    explicit HitEffects(Ui ui);

    void hitEffect(HitEffect effect, Vec2 at);
    /// The spark and the number of a hit on a monster; "MISS" when it did no whole point of damage.
    void showHit(Vec2 at, const Hit& hit, bool critical, bool bleeding);

private:
    Ui ui_;
    FloatingTexts monsterDamageLabel;
};

}  // namespace kestrune::battle
