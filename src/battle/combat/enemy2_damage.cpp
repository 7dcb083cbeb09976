// Hits on a monster, its statuses and its death.

#include "app/sound/sounds.h"
#include "battle/panels/monster_figure.h"
#include "battle/rules/drops.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

using namespace act;

/// Where hits show, from the monster's feet.
constexpr Vec2 kChest{0, 50};
constexpr const char* kEventMonsterSound = "ME34.mp3";

HitEffect deathEffect(MonsterKind kind) {
    // Asked first, so that a boss that flies still gets the boss's effect.
    if (isBoss(kind)) return HitEffect::BossDeath;
    return isFlyer(kind) ? HitEffect::FlyerDeath : HitEffect::WalkerDeath;
}

/// Throws a fallen monster out of the picture, to the right.
Action tumble(Vec2 from, Chance& chance) {
    const float height = from.y + 400 + static_cast<float>(chance.below(200));
    return together(rotateBy(0.5f, 60), jumpTo(1.5f, {from.x + 1000, -100}, height));
}

}  // namespace

// The order matters: the item is rolled before the hit, so even an evaded hit can leave one, while
// an evaded hit wears no gauge, steals no life and angers nobody.
void Enemy2::damage(float amount, bool critical, DamageSource source) {
    if (!isTarget() || gameScene.isEnding()) return;
    Chance& chance = gameScene.app.chance;
    if (const auto item = rollHitDrop(gameScene.stage, gameScene.flow.gi_stageProgress, chance)) leave(*item);

    const Hit hit = rollHitOnMonster(amount, source, stats(), gb_bleeding(), chance);
    gameScene.effects.showHit(screenPosition() + kChest, hit, critical, gb_bleeding());
    if (hit.evaded) return;

    wearBreakGauge();
    life_.gf_enemyHP -= hit.damage;
    // Reckoned from the whole hit, even where that is more than the monster had left.
    const float stolen = stolenLife(hit.damage, source, gameScene.hero.stats.knight.knight_lifeStealP);
    if (stolen > 0) gameScene.knightHP_Up2(stolen);
    if (hp() <= 0) return destroy();

    showHealth();
    // Hits during a rage add no anger, so a second rage cannot start on top of the first.
    if (isBoss(kind()) && !isRaging()) bossAnger(kAngerPerHit);
}

void Enemy2::afflict(StatusCode status) {
    if (!isTarget()) return;
    if (status == StatusCode::Knockback) react(kKnockback);
    // Each tick goes through damage like a blow, so it can also wear the break gauge, anger a boss
    // and kill. The hero's attack is read at the tick, not when the status starts.
    enemySprite->startStatus(status, [this, status] {
        const float heroAttack = gameScene.hero.stats.knight.knight_attack;
        damage(statusTickDamage(status, heroAttack, stats().gf_monsterHP), false, DamageSource::Status);
    });
}

// Stopping the actions drops the moveOk of an interrupted attack, so this sequence has to end with
// its own.
void Enemy2::react(const HitReaction& reaction) {
    if (!isTarget()) return;
    const Vec2 landing{enemySprite->position().x + reaction.distance, life_.spawnPosition.y};
    const float rest = reaction.rest(stats().gf_monsterAttackInterval, gameScene.flow.gf_gameSpeed);
    // A reaction without a jump covers its distance in the settling move instead. With a distance
    // of 80 and no jump time, jumpBy goes nowhere and moveTo does all 80; with a jump, moveTo
    // mainly brings the monster back to its line.
    const float leap = reaction.jumpSeconds > 0 ? reaction.distance : 0;
    enemySprite->stopActions();
    enemySprite->run(sequence(jumpBy(reaction.jumpSeconds, {leap, 0}, reaction.jumpHeight),
                              moveTo(HitReaction::kSettleSeconds, landing), then(&Enemy2::mvAnimation), delay(rest),
                              then(&Enemy2::actionAnimation), then(&Enemy2::moveOk)));
    life_.gb_enemyBusy = true;
}

void Enemy2::wearBreakGauge() {
    const int gi_breakGaugeMax = stats().gi_monsterBreakHits;
    // With 5 break hits the gauge drops to 4, 3, 2 and 1, and the fifth hit staggers the monster
    // and refills it. A maximum of 1 or less staggers on every hit.
    if (--life_.gi_breakGauge > 0) {
        return enemySprite->showBreakGauge(
            percentOf(static_cast<float>(life_.gi_breakGauge), static_cast<float>(gi_breakGaugeMax)));
    }
    gameScene.effects.hitEffect(HitEffect::Stagger, screenPosition() + kChest);
    react(kStagger);
    life_.gi_breakGauge = gi_breakGaugeMax;
    enemySprite->refillBreakGauge();
}

void Enemy2::showHealth() {
    const float percent = percentOf(hp(), stats().gf_monsterHP);
    isBoss(kind()) ? gameScene.bossHud.showHealth(percent) : enemySprite->showHealth(percent);
}

void Enemy2::leave(const Drop& drop) {
    gameScene.setItem(drop.code, drop.amount, screenPosition() + Vec2{0, drop.height});
}

void Enemy2::leaveRewards() {
    if (givesExperience(gameScene.stage)) gameScene.getExp(clampToInt(stats().gf_monsterExp));
    // Gold and honour come from the stats of the moment, so a rage that changes them counts here.
    const Fallen fallen{kind(), life_.gb_enemyNamed, stats().gi_monsterGold, stats().gi_monsterHonor};
    for (const Drop& drop : rollDeathDrops(gameScene.stage, fallen, gameScene.app.chance)) leave(drop);
}

void Enemy2::destroy() {
    // Set first, because from here on isTarget is false and further hits, statuses and reactions
    // are turned away.
    life_.gb_enemyDying = true;
    leaveRewards();
    if (isBoss(kind())) gameScene.bossHud.hide();

    const Vec2 at = enemySprite->position();
    enemySprite->collapse();
    enemySprite->run(moveTo(0.3f, {at.x, life_.spawnPosition.y}));
    // The figure outlives the monster by 1 second for a boss and 1.5 seconds for the others;
    // enemyDead then frees the place in the pool.
    enemySprite->run(sequence(isBoss(kind()) ? delay(1) : tumble(at, gameScene.app.chance), then(&Enemy2::enemyDead)));
    gameScene.effects.hitEffect(deathEffect(kind()), screenPosition() + Vec2{50, 100});
    playEffect(traits().deathSound);
    playEffect(isEventMonster(kind()) ? kEventMonsterSound : classDeathSound(kind()));

    // Last, because the end of a floor or of the battle may take this monster off the field.
    gameScene.comboFontEffect();
    // An event monster adds to the combo like any other but does not reach MonsterKill.
    isEventMonster(kind()) ? gameScene.eventMonsterGet() : gameScene.MonsterKill();
}

}  // namespace kestrune::battle
