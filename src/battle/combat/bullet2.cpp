/*
 * Flies one shot across the field and settles what it hits. A monster's shot runs as an action
 * towards the place where the hero stood and is tested against the hero on every update; an ally's
 * shot is moved here step by step and tested against the monsters on some updates only. Visibility
 * marks a shot as in play, so hiding the sprite is also what gives it back to the pool.
 */
#include "battle/combat/bullet2.h"

#include <fmt/core.h>

#include <cmath>

#include "app/sound/sounds.h"
#include "app/ui/motions.h"
#include "battle/rules/shot_hits.h"
#include "battle/scene/game_scene2.h"

namespace kestrune::battle {
namespace {

// Scales the sprite, and the box in hitHero as well, so that the two keep in step.
constexpr float kShotScale = 0.85f;
constexpr float kCeiling = 800;
/// The allies' shots look for a monster only on every so many steps.
constexpr int kStepsPerTest = 4;
// The goddess's shot flies on after a hit, so this gap also limits how often it can hurt the same
// monster.
constexpr int kStepsPerGoddessTest = 10;
constexpr const char* kGoddessHitSound = "PE26.mp3";

Action flight(const MonsterShot& shot, Vec2 target) {
    const Vec2 end = target + shot.overshoot;
    if (!shot.isLobbed()) return act::moveTo(shot.seconds, end);
    return act::together(act::rotateTo(shot.turnSeconds, shot.endRotation),
                         act::jumpTo(shot.seconds, end, shot.jumpHeight));
}

}  // namespace

Bullet2::Bullet2(GameScene2& scene)
    : gameScene(scene), bulletSprite(scene.bulletLayer.add<Sprite>(0, "null.png").hidden()) {}

void Bullet2::fire(const Shot& shot) {
    // Stored first, because picture and isMonsterShot read the kind from it.
    shot_ = shot;
    gi_hitTick = 0;
    bulletSprite.setPicture(picture());
    bulletSprite.at(shot.start).rotated(shot.rotation).scaled(shot.scale * kShotScale).show();
    if (isMonsterShot()) bulletSprite.run(flight(monsterShot(gi_monsterShot()), shot.motion));
    if (shot.kind == BulletKind::Goddess) bulletSprite.run(flipBook("CH_000_Bullet", 1, 4));
}

void Bullet2::reset() {
    // The actions must stop too, or an old flight would go on steering the sprite in its next use.
    bulletSprite.hidden().stopActions();
}

void Bullet2::update() {
    if (isMonsterShot()) {
        hitHero();
    } else {
        bulletSprite.setPosition(bulletSprite.position() + shot_.motion * gameScene.flow.gf_gameSpeed);
        const bool pierces = shot_.kind == BulletKind::Goddess;
        // For a hero's shot the tick runs 1, 2, 3, 0, so the test falls on every fourth update.
        gi_hitTick = (gi_hitTick + 1) % (pierces ? kStepsPerGoddessTest : kStepsPerTest);
        if (gi_hitTick == 0) pierces ? hitEveryMonster() : hitFirstMonster();
    }
    // An ally's shot that hits nothing would otherwise keep its place in the pool.
    if (!Rect{0, 0, rightLimit(), kCeiling}.contains(bulletSprite.position())) reset();
}

std::string Bullet2::picture() const {
    switch (shot_.kind) {
        case BulletKind::Goddess: return "CH_000_Bullet01.png";
        case BulletKind::Hero: return fmt::format("CH_{:03}_Bullet.png", knightNumber(gameScene.activeKind()));
        case BulletKind::Servant:
            return fmt::format("SV_{:03}_Bullet.png", servantShotNumber(gameScene.hero.gi_servantId));
    }
    return monsterShotPicture(gi_monsterShot());
}

// With a knight_range of 500 a hero's shot lives up to x 810, a servant's or a monster's up to
// 800.
float Bullet2::rightLimit() const {
    if (shot_.kind == BulletKind::Goddess) return 1400;
    return gameScene.hero.stats.knight.knight_range + (shot_.kind == BulletKind::Hero ? 310 : 300);
}

bool Bullet2::touches(const Enemy2& monster, Rect box, float reach) const {
    return std::abs(monster.screenPosition().x - bulletSprite.position().x) <= reach &&
           box.intersects(monster.monRect());
}

// Spends the shot on the first monster in the pool's order that it touches, which need not be the
// nearest.
void Bullet2::hitFirstMonster() {
    const HeroState& hero = gameScene.hero;
    const bool byHero = shot_.kind == BulletKind::Hero;
    const float side = byHero ? 80 : 100;
    const Rect box = Rect::around(bulletSprite.position(), {side, side});
    for (Enemy2& monster : gameScene.enemyPool.targets()) {
        if (!touches(monster, box, 250)) continue;
        reset();
        const float damage = byHero ? heroShotDamage(hero.stats.knight, hero.buffs, shot_.critical)
                                    : hero.stats.servant.abilitySV_attack;
        return monster.damage(damage, shot_.critical, byHero ? DamageSource::Hero : DamageSource::Sure);
    }
}

void Bullet2::hitEveryMonster() {
    const Vec2 at = bulletSprite.position();
    bool hasHit = false;
    for (Enemy2& monster : gameScene.enemyPool.targets()) {
        // The box starts at the shot's x and reaches 170 points to the right, from 80 below the
        // shot to 90 above it.
        if (!touches(monster, {at.x, at.y - 80, 170, 170}, 300)) continue;
        gameScene.effects.hitEffect(HitEffect::GoddessTap, {monster.screenPosition().x, at.y});
        monster.damage(shot_.damage, shot_.critical, DamageSource::Goddess);
        hasHit = true;
    }
    if (hasHit) playEffect(kGoddessHitSound);
}

void Bullet2::hitHero() {
    const float side = monsterShot(gi_monsterShot()).boxSide * shot_.scale * kShotScale;
    if (!Rect::around(bulletSprite.position(), {side, side}).intersects(gameScene.myRect())) return;
    // Without this the shot would hurt the hero again on the next update.
    reset();
    gameScene.effects.hitEffect(HitEffect::HeroHit, bulletSprite.position());
    gameScene.knightHP_Decrease(shot_.damage, shot_.critical);
}

}  // namespace kestrune::battle
