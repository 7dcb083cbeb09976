// The party's set-up, its entrances and its exits.

#include <cmath>
#include <utility>

#include "battle/scene/game_scene2.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

/// Every entrance heals the living; only the first fills their skill gauges.
void refresh(SlotState& slot, const KnightStatBlock& knight, bool first) {
    // The maxima come first, because the health and the skill gauge below are filled from them.
    slot.gi_knightHPMax = clampToInt(knight.knight_HPMax);
    slot.gi_knightMPMax = clampToInt(knight.knight_skillGaugeMax);
    slot.gi_knightMPRegen = clampToInt(knight.knight_skillGaugeGain);
    slot.gi_knightSkillCost = clampToInt(knight.knight_skillCost);
    slot.gi_knightHP = slot.gi_knightAlive ? slot.gi_knightHPMax : 0;
    if (first) slot.gi_knightMP = slot.gi_knightMPMax;
    // Comes after the first filling, so that an empty or fallen slot ends at 0 even on the opening
    // entrance.
    if (!slot.gi_knightAlive) slot.gi_knightMP = 0;
}

}  // namespace

Cast GameScene2::castOf(const Party& party) {
    Cast cast;
    for (int slot = 0; slot < kPartySize; ++slot) {
        const Unit& servant = party.servants.unitAt(slot);
        cast.gi_partyKnight[slot] = party.knights[slot].kind;
        // An enchant item in the servant's place counts as no servant. The id 0 stands for that in
        // Actors and in setServantFiring as well.
        cast.servants[slot] = isEnchantItem(servant.id) ? 0 : servant.id;
    }
    return cast;
}

void GameScene2::bindParty() {
    bindHold(kJumpButton, [this](TouchPhase phase) { duvezadJumpButton(phase); });
    bindHold(kAttackButton, [this](TouchPhase phase) { duvezadAttackButton(phase); });
    bind(kAutoButton, [this] { autoModeOnOff(); });
    bind(kSkillButton, [this](int tag) { duvezadSkill(tag); });

    for (int slot = 0; slot < kPartySize; ++slot) {
        hero.slots[slot].gi_knightAlive = cast.gi_partyKnight[slot] != KnightKind::None;
    }
    // An empty party falls back to slot 0, which keeps the index valid.
    hero.gi_knightSlot = hero.firstAlive().value_or(0);
    const auto& strengths = partyStats.gf_knightBuffValue;
    // These are the strengths alone, loaded whether or not the hero who gives them is in the
    // party. No buff is switched on here; duvezadSkillBuff does that.
    hero.buffs.gf_buffAttackSpeed = strengths[rowOf(KnightKind::Wren)];
    hero.buffs.gf_buffCritDamage = strengths[rowOf(KnightKind::Linnet)];
    hero.buffs.gf_buffAttack = strengths[rowOf(KnightKind::Shrike)];
    hero.buffs.gf_buffCritChance = strengths[rowOf(KnightKind::Robin)];
}

void GameScene2::partyReady() {
    setDoubleSpeed(stage.training);
    actors.knightNode.run(act::sequence(act::delay(1), act::show()));
}

void GameScene2::partyEnter() {
    // Reads the flag and clears it in one go, so the opening scene and the full skill gauges come
    // once.
    const bool first = std::exchange(flow.gb_firstStart, false);
    stopTicks({Tick::Step});
    // Must precede openBattle, which sends off the heroes behind the slot chosen here and would
    // otherwise have its figures hidden again.
    actors.enter(hero.gi_knightSlot);
    if (first) {
        actors.openBattle();
        hero.goddess_mp = goddessStats().goddess_mpMax;
    }
    // Must precede gameDataLode, which draws the skill rings from the gauges and maxima set here.
    for (int slot = 0; slot < kPartySize; ++slot) refresh(hero.slots[slot], partyStats.members[slot].knight, first);
    gameDataLode();
    // Must follow gameDataLode, which carries the old dash gauge over into the new stats.
    hero.stats.knight.knight_gauge = hero.stats.knight.knight_gaugeMax;
    showDashGauge();
    showHP(GaugeChange::AtOnce);
    if (stage.training) hero.gb_autoMode = true;
}

void GameScene2::partyStartPlaying() {
    startTicks({Tick::AutoMode, Tick::SkillPointUp, Tick::HPRecovery, Tick::Step, Tick::BgLoop});
    actors.startRunning();
    // Also starts ReloadSum, which is why that tick is missing from the list above.
    duvezadState(Stance::Running);
}

void GameScene2::gameDataLode() {
    logLine("loadDuvezadData = {}", knightNumber(activeKind()));
    // The member's stats overwrite the whole block, so the dash gauge is set aside and put back
    // after the copy. Its fraction is dropped: 37.8 comes back as 37.
    const float dashGauge = std::trunc(hero.stats.knight.knight_gauge);
    hero.stats = partyStats.members[hero.gi_knightSlot];
    hero.stats.knight.knight_gauge = dashGauge;
    hero.gi_servantId = cast.servants[hero.gi_knightSlot];
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (auto& dial = partyPanel.heroes[slot]) dial->skillGaugeRing.set(hero.slots[slot].mpPercent());
    }
    markBonus.show(markOf(activeKind()), hero.stats.knight.markP());
}

// Stops movement, aiming and fire, but leaves the clock, the skill gauges, recovery and the dash
// refill alone. The callers stop those as they need.
void GameScene2::freezeFight() {
    stopTicks({Tick::Step, Tick::BgLoop, Tick::AutoMode});
    holdHeroFire();
    setServantFiring(false);
}

void GameScene2::stopFighting() {
    // A pending skill step would otherwise run later, starting ticks or landing hits in a fight
    // that has stopped.
    cancelSkill();
    freezeFight();
    hero.gb_shooting = false;
    stopTicks({Tick::SkillPointUp, Tick::ReloadSum, Tick::HPRecovery});
    actors.halt();
    resetShots();
}

void GameScene2::partyEnd() {
    stopFighting();
    if (flow.ending != Ending::Leaving) actors.stand();
    if (flow.ending == Ending::Defeat || flow.ending == Ending::Leaving) actors.goddessToPortal();
    if (flow.ending == Ending::Defeat) {
        // She reaches the portal in one second and is hidden half a second after that.
        actors.goddessSkeleton.run(act::sequence(act::delay(1.5f), act::hide()));
        actors.servantLeaves();
    }
}

void GameScene2::setDoubleSpeed(bool on) {
    flow.gf_gameSpeed = on ? 2 : 1;
    director().setTimeScale(flow.gf_gameSpeed);
}

GoddessStatBlock GameScene2::goddessStats() const {
    // Worked out anew on each call from the account's level and the miracles, so a caller that
    // needs several values should keep the result.
    return loadGoddessData(account.level(), partyStats.miracles);
}

KnightKind GameScene2::activeKind() const {
    return cast.gi_partyKnight[hero.gi_knightSlot];
}

Vec2 GameScene2::knightPosition() const {
    return actors.knightNode.position();
}

Rect GameScene2::myRect() const {
    // With the knight at (230, 160) this covers x from 145 to 255 and y from 160 to 250.
    return {knightPosition().x - 85, knightPosition().y, 110, 90};
}

Rect GameScene2::myItemRect() const {
    // Larger than myRect on every side, so pickups are easier to touch than the body: at the same
    // spot x runs from 155 to 285 at the right and y from 145 to 325.
    return {knightPosition().x - 75, knightPosition().y - 15, 130, 180};
}

}  // namespace kestrune::battle
