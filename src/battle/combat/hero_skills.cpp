// A hero's skill: the cut-in that stops the fight, the hits, and the buff that follows.

#include "app/sound/sounds.h"
#include "battle/rules/hero_kinds.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

constexpr const char* kCutInSound = "PE24.mp3";
constexpr float kCutInSeconds = 0.9f;
/// A buff outlasts its countdown by this much.
constexpr float kBuffGrace = 0.5f;

// Freezes or frees the moving things by themselves; ticks are not touched here. Each call with
// true needs a later call with false, made by duvezadSkillStart when the cut-in is over or by
// cancelSkill if it is broken off. Otherwise the knight, monsters and pickups stay frozen.
void holdStill(GameScene2& game, bool still) {
    game.actors.knightNode.setPaused(still);
    game.setMonstersPaused(still);
    game.setPickupsPaused(still);
}

/// Gives whichever fire is running the interval of the present attack speed.
void retimeFire(GameScene2& game) {
    // An interval is fixed when a tick starts, so a tick has to be started again to take on a new
    // speed. The isScheduled test keeps this from starting fire that is not running.
    for (const Tick fire : {Tick::TanShot, Tick::KnightAttackAuto}) {
        if (game.isScheduled(fire)) game.startTick(fire);
    }
}

void duvezadSkillBuff(GameScene2& game, int slot, SkillDial& dial) {
    const KnightKind kind = game.cast.gi_partyKnight[slot];
    // A pointer to the flag that belongs to this kind of hero. The timer below keeps its own copy,
    // so it lowers the same flag even if another hero is in play by then.
    const auto buff = heroKind(kind).buff;
    const float seconds = game.partyStats.members[slot].knight.knight_skillTime;
    game.hero.buffs.*buff = true;
    dial.showBuffTime(seconds);
    game.actors.showBuffAura(slot, seconds + kBuffGrace);
    game.duvezadItemEffect(game.texts[heroKind(kind).buffText]);
    // Keyed by the kind, so that a skill used again renews its buff.
    game.run(kind, act::after(seconds + kBuffGrace, [&game, buff] {
                 game.hero.buffs.*buff = false;
                 retimeFire(game);
             }));
}

void duvezadSkillDamage(GameScene2& game, int slot, bool firstHit) {
    const KnightKind kind = game.cast.gi_partyKnight[slot];
    const StatusCode wound = heroKind(kind).wound;
    const int damage = skillHitDamage(kind, game.partyStats.members[slot].knight.knight_skillDamage, game.hero.buffs);
    // Measured afresh at each hit from where the knight stands at that moment.
    const Rect area = skillArea(game.knightPosition());
    for (Enemy2& monster : game.enemyPool.targets()) {
        if (!monster.monRect().intersects(area)) continue;
        // The nudge is left out for a wound that is itself a knockback. The wound is given on the
        // first hit, while damage lands on each one.
        if (wound != StatusCode::Knockback) monster.react(kNudge);
        if (firstHit) monster.afflict(wound);
        monster.damage(static_cast<float>(damage), false, DamageSource::Sure);
    }
}

void duvezadSkillEnd(GameScene2& game, int slot) {
    // Must be cleared before duvezadState below, which returns early while a skill is running and
    // would leave out the running pose and the dash gauge's refill.
    game.hero.skillSlot.reset();
    game.startTicks({Tick::SkillPointUp, Tick::HPRecovery});
    game.unschedule(PartyTimer::knightMove);
    game.duvezadState(Stance::Running);
    game.actors.endSkill(slot);
}

Action hitsOfSkill(GameScene2& game, int slot, const HeroKind& kind) {
    std::vector<Action> steps;
    // With 3 hits, a gap of 0.2 and a recovery of 0.5, the hits land at 0.1, 0.3 and 0.5 seconds
    // and the skill ends at 1.0.
    for (int hit = 0; hit < kind.hits; ++hit) {
        const bool first = hit == 0;
        steps.push_back(act::after(first ? 0.1f : kind.hitGap, [=, &game] { duvezadSkillDamage(game, slot, first); }));
    }
    steps.push_back(act::after(kind.recovery, [=, &game] { duvezadSkillEnd(game, slot); }));
    return act::sequence(std::move(steps));
}

void duvezadSkillStart(GameScene2& game, int slot, SkillDial& dial) {
    holdStill(game, false);
    game.cutIns.close();
    game.startTicks({Tick::Step, Tick::BgLoop, Tick::AutoMode, Tick::SumTime});
    game.stopTicks({Tick::SkillPointUp, Tick::HPRecovery});
    duvezadSkillBuff(game, slot, dial);

    const HeroKind& kind = heroKind(game.cast.gi_partyKnight[slot]);
    game.cutIns.playArt(slot, kind.art.position(game.knightPosition()), kind.art.scale);
    playEffect(kind.skillSound);
    // Takes the same key as the cut-in's wait, so cancelSkill can stop the skill in either phase.
    game.run(PartyTimer::skillStep, hitsOfSkill(game, slot, kind));

    SlotState& state = game.hero.slots[slot];
    // The cost is paid here, not at the button press, so a skill cancelled during its cut-in costs
    // nothing.
    state.gi_knightMP -= state.gi_knightSkillCost;
    dial.setReady(false);
    dial.skillGaugeRing.drain(state.mpPercent());
}

}  // namespace

void GameScene2::heroSkill(int slot) {
    auto& dial = partyPanel.heroes[slot];
    if (!dial || hero.slots[slot].gi_knightMP < hero.slots[slot].gi_knightSkillCost || hero.gb_skillRunning()) return;
    hero.skillSlot = slot;
    playEffect(kCutInSound);
    freezeFight();
    // freezeFight leaves the clock running, so it is stopped separately. duvezadSkillStart sets it
    // going again.
    stopTicks({Tick::SumTime});
    holdStill(*this, true);
    cutIns.open(slot);
    actors.beginSkill(slot);
    run(PartyTimer::skillStep,
        act::after(kCutInSeconds, [this, slot, &skillDial = *dial] { duvezadSkillStart(*this, slot, skillDial); }));
}

void GameScene2::cancelSkill() {
    if (!hero.skillSlot) return;
    stopAction(PartyTimer::skillStep);
    // Needed if the cut-in was still open, and changes nothing once the hits have begun. The
    // stopped ticks are not restarted here, and a buff already given runs out on its own timer.
    holdStill(*this, false);
    cutIns.close();
    actors.endSkill(*hero.skillSlot);
    hero.skillSlot.reset();
}

}  // namespace kestrune::battle
