// A monster's attacks.

#include "app/sound/sounds.h"
#include "battle/panels/monster_figure.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"

namespace kestrune::battle {

using namespace act;

void Enemy2::collision() {
    const Vec2 knight = gameScene.knightPosition();
    const float range = stats().gf_monsterRange;
    // The distance is horizontal and signed, so a monster that has passed the hero still counts as
    // in range. With a range of 200 and the hero at 400, attacks begin below x 600.
    if (screenPosition().x - knight.x >= range) return;

    const MonsterAttack& attack = traits().attack;
    const float rest = stats().gf_monsterAttackInterval * gameScene.flow.gf_gameSpeed;
    // A range of 200 and a lunge of 0.5 end the attack 100 points to the left.
    const float endX = enemySprite->position().x - range * attack.lunge;
    switch (attack.mode) {
        case AttackMode::Ranged: shoot(rest); break;
        case AttackMode::Swoop: swoop({endX, knight.y}, rest); break;
        case AttackMode::Dash:
        case AttackMode::HighJump:
        case AttackMode::LowJump: lunge({endX, life_.spawnPosition.y}, rest); break;
    }
    // Holds off walking and further attacks until moveOk, the last step of each attack's sequence.
    // Without it the next check would start a second attack over the first.
    life_.gb_enemyBusy = true;
    playEffect(traits().attackSound);
}

// Leaves the figure's other actions running, so the idle motion goes on and need not be started
// again. Aim and wait together last rest seconds: a rest of 2 is 0.3 before the shot and 1.7 after
// it.
void Enemy2::shoot(float rest) {
    constexpr float kAimSeconds = 0.3f;
    enemySprite->enemySkeleton.setAnimation(pose::kAttack, Play::Once);
    enemySprite->run(sequence(delay(kAimSeconds), then(&Enemy2::tanStart), delay(rest - kAimSeconds),
                              then(&Enemy2::mvAnimation), then(&Enemy2::moveOk)));
}

// Stopping the actions also ends the idle loop, which may leave the monster in mid-air. Landing on
// the spawn line and starting the loop afresh keeps its height from drifting.
void Enemy2::lunge(Vec2 landing, float rest) {
    enemySprite->enemySkeleton.setAnimation(pose::kAttack, Play::Once);
    enemySprite->stopActions();
    enemySprite->run(sequence(jumpTo(0.2f, landing, traits().attack.jumpHeight()), then(&Enemy2::DuvezadHit),
                              then(&Enemy2::mvAnimation), then(&Enemy2::actionAnimation), delay(rest),
                              then(&Enemy2::moveOk)));
}

// The rest is spent on the flight back, to a perch 58 points to the right of where the swoop
// began. The idle motion starts only there, because it moves relative to the place where it
// begins.
void Enemy2::swoop(Vec2 target, float rest) {
    const Vec2 perch{enemySprite->position().x + 58, life_.spawnPosition.y};
    enemySprite->stopActions();
    enemySprite->run(sequence(moveTo(0.15f, target), then(&Enemy2::DuvezadHit), delay(0.2f), moveTo(rest, perch),
                              then(&Enemy2::mvAnimation), then(&Enemy2::actionAnimation), then(&Enemy2::moveOk)));
}

void Enemy2::tanStart() {
    const MonsterAttack& attack = traits().attack;
    // While the fight stands still nothing would take the shot off the field again.
    if (attack.shot == 0 || !gameScene.isPlaying() || gameScene.isEnding()) return;
    // Rolled as the shot leaves, so a rage that begins or ends during the flight does not change
    // its damage.
    const Blow blow = rollMonsterBlow(stats(), gameScene.app.chance);
    const Rect box = monRect();
    gameScene.fire({.kind = monsterBullet(attack.shot),
                    .damage = static_cast<float>(blow.damage),
                    .start = {box.centre().x, attack.shotHeight * (box.y + stats().gf_monsterBarHeight)},
                    .motion = gameScene.knightPosition(),
                    .rotation = kMonsterShotRotation,
                    .scale = life_.gb_enemyNamed ? attack.namedShotScale : attack.shotScale,
                    .critical = blow.critical});
}

void Enemy2::DuvezadHit() {
    // Tested once, at the moment of arrival, so a hero who is out of the box by then is not hurt.
    if (gameScene.isEnding() || !monRect().intersects(gameScene.myRect())) return;
    const Blow blow = rollMonsterBlow(stats(), gameScene.app.chance);
    gameScene.effects.hitEffect(HitEffect::HeroHit, gameScene.knightPosition() + Vec2{0, 60});
    gameScene.knightHP_Decrease(static_cast<float>(blow.damage), blow.critical);
}

}  // namespace kestrune::battle
