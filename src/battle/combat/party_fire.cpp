// Whom the hero, the servant and the goddess aim at, and their shots.

#include "app/sound/sounds.h"
#include "battle/rules/allied_fire.h"
#include "battle/rules/hero_kinds.h"
#include "battle/scene/game_scene2.h"

namespace kestrune::battle {
namespace {

constexpr const char* kServantShotSound = "PE21.mp3";
constexpr const char* kGoddessShotSound = "PE03.mp3";

/// The hero's or the servant's shot, whose damage is settled when it hits.
Shot arrow(BulletKind kind, const Launch& launch, bool critical) {
    return {.kind = kind,
            .start = launch.start,
            .motion = launch.velocity,
            .rotation = launch.rotation,
            .critical = critical};
}

/// Returns whether a monster is within the hero's reach. The last one in the pool becomes the target.
bool findTarget(GameScene2& game) {
    constexpr float kGoddessSight = 1300;
    HeroState& hero = game.hero;
    // A range of 500 reaches monsters left of x = 710 on the screen; one standing exactly there is
    // still out of reach.
    const float reach = hero.stats.knight.knight_range + 210;
    bool found = false;
    for (const Enemy2& monster : game.enemyPool.targets()) {
        const Vec2 at = monster.screenPosition();
        // Set once and not cleared here, so the goddess stays ready after the first sighting.
        if (at.x < kGoddessSight) hero.goddessHasSeenFoe = true;
        if (at.x >= reach) continue;
        // Aims 90 above the monster's position. With nobody in reach the old target stays, and
        // later shots may still be aimed at it.
        hero.gf_target = at + Vec2{0, 90};
        found = true;
    }
    return found;
}

void goddesstanShot(GameScene2& game, Vec2 target) {
    const GoddessStatBlock goddess = game.goddessStats();
    // Her damage is rolled now and travels with the shot, unlike that of an arrow.
    const GoddessBlow blow = rollGoddessBlow(goddess, game.hero.buffs, game.app.chance);
    const Launch launch = goddessLaunch(game.actors.goddessSkeleton.position(), target);
    game.fire({BulletKind::Goddess, blow.damage, launch.start, launch.velocity, launch.rotation, 1.3f, blow.critical});
    playEffect(kGoddessShotSound);
    game.actors.goddessShoots();
    // The timer does nothing when it ends. Its being scheduled is the cooldown, which autoMode
    // tests before the next shot.
    game.scheduleOnce(PartyTimer::goddessMove, fireInterval(goddess.goddess_attackSpeed), [] {});
}

}  // namespace

void GameScene2::autoMode() {
    const bool found = findTarget(*this);
    setServantFiring(found);
    const bool gb_goddessFiring = isScheduled(PartyTimer::goddessMove);
    if (found && hero.goddessHasSeenFoe && !gb_goddessFiring) goddesstanShot(*this, hero.gf_target + Vec2{180, 0});

    // A held button takes over from auto fire.
    if (!hero.gb_autoMode || isScheduled(Tick::KnightAttackAuto) || found == hero.gb_shooting) return;
    // The change of stance fires the first shot itself; the tick started next brings the following
    // ones.
    duvezadState(found ? Stance::Shooting : Stance::Running);
    if (found) startTick(Tick::TanShot);
}

// Each call with Shooting fires a shot, which is how knightAttackAuto uses it. Shooting also stops
// the dash gauge's refill, and running starts it again.
void GameScene2::duvezadState(Stance stance) {
    hero.gb_shooting = stance == Stance::Shooting;
    if (hero.gb_shooting) {
        tanShot();
        actors.shoot();
        return stopTicks({Tick::ReloadSum});
    }
    stopTicks({Tick::TanShot});
    // During a skill the figure keeps its pose and the refill stays off. duvezadSkillEnd calls
    // again once the skill is cleared.
    if (hero.gb_skillRunning()) return;
    actors.run();
    startTick(Tick::ReloadSum);
}

// Leaves gb_shooting as it was. stopFighting clears it directly, and duvezadSkillEnd does so
// through duvezadState.
void GameScene2::holdHeroFire() {
    stopTicks({Tick::TanShot, Tick::KnightAttackAuto});
    unschedule(PartyTimer::knightMove);
}

void GameScene2::knightAttackAuto() {
    duvezadState(Stance::Shooting);
}

void GameScene2::tanShot() {
    const Vec2 feet = knightPosition();
    // A zero vector means that no target has been found yet, and the shot then goes straight
    // ahead.
    const bool aims = hero.gb_autoMode && hero.gf_target != Vec2{};
    Launch shot = heroLaunch(feet, aims ? hero.gf_target : straightAhead(feet));
    const bool critical = rollHeroCrit(hero.stats.knight.knight_critP, hero.buffs, app.chance);
    const float spread = hero.buffs.gb_buffDoubleShot ? 30 : 0;
    shot.start.y += spread;
    fire(arrow(BulletKind::Hero, shot, critical));
    if (hero.buffs.gb_buffDoubleShot) {
        // The double shot leaves 30 above and 30 below the usual height: from 200 the first starts
        // at 230 and the second at 170. The second is critical without a roll.
        shot.start.y -= 2 * spread;
        fire(arrow(BulletKind::Hero, shot, true));
    }
    playEffect(heroKind(activeKind()).shotSound);
}

void GameScene2::setServantFiring(bool firing) {
    const bool gb_servantFiring = isScheduled(Tick::ServantAttack);
    // autoMode calls this ten times a second, so an unchanged state must return here or the
    // servant would fire on each call. An id of 0 is an empty place.
    if (firing == gb_servantFiring || hero.gi_servantId == 0) return;
    actors.setServantFiring(firing);
    if (!firing) return stopTicks({Tick::ServantAttack});
    servantTanShot();
    startTick(Tick::ServantAttack);
}

void GameScene2::servantTanShot() {
    playEffect(kServantShotSound);
    fire(arrow(BulletKind::Servant, servantLaunch(actors.servantNode.position(), hero.gf_target),
               rollServantCrit(hero.stats.servant.abilitySV_critP, app.chance)));
}

}  // namespace kestrune::battle
