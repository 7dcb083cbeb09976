// A boss's anger and the skill that it ends in.

#include "app/sound/sounds.h"
#include "battle/panels/monster_figure.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

constexpr const char* kRageSound = "PE23.mp3";
constexpr const char* kSkillSound = "PE25.mp3";
constexpr std::array kCleansed{StatusCode::Slow, StatusCode::Burn, StatusCode::Bleed, StatusCode::Poison};

}  // namespace

void Enemy2::bossAnger(float amount) {
    // The sum is cut to a whole number on every call, so an amount below 1 would add nothing.
    life_.gi_bossAnger = static_cast<int>(static_cast<float>(life_.gi_bossAnger) + amount);
    gameScene.bossHud.showAnger(static_cast<float>(life_.gi_bossAnger));
    if (life_.gi_bossAnger < kFullAnger) return;

    // Set before the skill itself begins, so that hits during the delay cannot fill the anger
    // again.
    life_.gb_rageSkill = true;
    playEffect(kRageSound);
    const int skill = traits().rageSkill;
    // A boss without a skill stays angry to its end.
    if (skill == 0) return gameScene.bossHud.announceRage({});
    gameScene.bossHud.announceRage(gameScene.texts[numbered("boosRage", skill)]);
    // Runs on the skeleton, because a stagger or a knockback stops the figure's actions and would
    // cut the skill short.
    enemySprite->enemySkeleton.run(act::sequence(act::delay(kRageDelay), then(&Enemy2::BSkill),
                                                 act::delay(kRageSeconds), then(&Enemy2::BSkillEnd)));
}

void Enemy2::BSkill() {
    if (gameScene.isEnding()) return;
    const RageSkill& skill = rageSkill(traits().rageSkill);
    // Comes before the heal and the health bar, as both measure against the maximum in the current
    // stats.
    life_.stats = enraged(life_.calmStats, skill);
    life_.gf_enemyHP = hpAfterRageHeal(hp(), stats().gf_monsterHP, skill);
    showHealth();
    if (skill.cleanses) {
        for (const StatusCode status : kCleansed) enemySprite->endStatus(status);
    }
    if (skill.strikes) {
        // Taken from the calm attack, so the skill's own change to the stats does not alter the
        // strike.
        gameScene.knightHP_DamageBoss(rageStrikeDamage(life_.calmStats.gf_monsterAttack));
        gameScene.effects.hitEffect(HitEffect::FatalSkill, kScreenCentre);
    }

    life_.frenzied = skill.look == RageLook::Frenzied;
    paceSkeleton();
    enemySprite->showRage(skill.look, true);
    enemySprite->BSkillEff();
    gameScene.bossHud.showSkill(gameScene.texts[numbered("boosSkill", traits().rageSkill)], kRageSeconds);
    playEffect(skill.sound);
    playEffect(kSkillSound);
}

void Enemy2::BSkillEnd() {
    // The stats go back but the health stays as it is, so what the skill healed is kept. With the
    // anger at 0 and the rage flag down, hits can build up to another rage.
    life_.stats = life_.calmStats;
    life_.gi_bossAnger = 0;
    life_.gb_rageSkill = life_.frenzied = false;
    paceSkeleton();
    enemySprite->showRage(rageSkill(traits().rageSkill).look, false);
    gameScene.bossHud.endSkill();
}

}  // namespace kestrune::battle
