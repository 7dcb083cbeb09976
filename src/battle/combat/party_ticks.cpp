// The fight's ticks: their table, the step, and the gauges that fill with time.

#include "battle/rules/allied_fire.h"
#include "battle/scene/game_scene2.h"
#include "engine/scene/director.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

// Shared by the tick and the ring's animation, so that one refill finishes as the next begins.
constexpr float kGaugeInterval = 0.1f;

void fillGoddessGauge(float& points, const GoddessStatBlock& goddess, SkillDial& dial) {
    // Added once per tick: a gain of 1.5 makes 15 points a second, up to the maximum.
    points = std::min(points + goddess.goddess_mpGain, goddess.goddess_mpMax);
    dial.skillGaugeRing.set(percentOf(points, goddess.goddess_mpMax));
    // The ring shows the share of the maximum, but the charge is measured against the skill's
    // cost, which may be reached well before the ring is full.
    dial.showCharge(points, goddess.goddess_skillMp);
}

void fillSkillGauge(SlotState& slot, SkillDial& dial) {
    slot.gainMP(slot.gi_knightMPRegen);
    dial.skillGaugeRing.refill(slot.mpPercent(), kGaugeInterval);
    dial.showCharge(static_cast<float>(slot.gi_knightMP), static_cast<float>(slot.gi_knightSkillCost));
}

}  // namespace

void GameScene2::startTick(Tick tick) {
    // Nothing starts once the battle is ending, so a late timer or button cannot bring a tick back
    // to life.
    if (isEnding()) return;
    const auto every = [&](float seconds, void (GameScene2::*work)()) {
        schedule(tick, seconds, [this, work] { (this->*work)(); });
    };
    // Read once per start. A buff that changes the speed has no effect on a running tick until it
    // is started again, as retimeFire does.
    const float attackSpeed = hero.stats.knight.knight_attackSpeed + hero.buffs.attackSpeed();
    switch (tick) {
        case Tick::Step: return scheduleEveryStep(tick, [this](float) { step(); });
        case Tick::BgLoop: return scheduleEveryStep(tick, [this](float) { bgLoop(); });
        case Tick::SumTime: return every(1, &GameScene2::SumTime);
        case Tick::AutoMode: return every(0.1f, &GameScene2::autoMode);
        case Tick::SkillPointUp: return every(kGaugeInterval, &GameScene2::duvezadSkillPointUp);
        case Tick::ReloadSum: return every(0.13f, &GameScene2::duvezad_Reload_Sum);
        case Tick::HPRecovery: return every(1, &GameScene2::knightHP_autoHPRecovery);
        // Auto fire works with a share of the attack speed; a held button, in the next case, uses
        // it whole.
        case Tick::TanShot: return every(fireInterval(attackSpeed * kAutoFireShare), &GameScene2::tanShot);
        case Tick::KnightAttackAuto: return every(fireInterval(attackSpeed), &GameScene2::knightAttackAuto);
        case Tick::ServantAttack:
            return every(fireInterval(hero.stats.servant.abilitySV_attackSpeed), &GameScene2::servantTanShot);
    }
}

void GameScene2::startTicks(std::initializer_list<Tick> ticks) {
    for (const Tick tick : ticks) startTick(tick);
}

void GameScene2::stopTicks(std::initializer_list<Tick> ticks) {
    for (const Tick tick : ticks) unschedule(tick);
}

void GameScene2::step() {
    if (profile.get(flag::kPause) == 1) {
        // The request is cleared before the pause, so it is answered once and not again on the
        // next step.
        profile.set(flag::kPause, 0);
        GamePause();
    }
    // Each of these can end the fight.
    if (isFighting()) updateShots();
    if (isFighting()) updateMonsters();
    if (!isFighting()) return;
    speedometer.setSpeed(clampToInt(flow.gf_scrollStep * 50) / 10);
    collectPickup();
}

void GameScene2::duvezadSkillPointUp() {
    // A lesson may have begun earlier in this very frame, and its button must stay enabled.
    if (director().isPaused()) return;
    // Skipped while her skill burns the gauge down. Heroes' gauges go on filling meanwhile.
    if (!hero.gb_goddessSkill) fillGoddessGauge(hero.goddess_mp, goddessStats(), partyPanel.goddess);
    for (int slot = 0; slot < kPartySize; ++slot) {
        auto& dial = partyPanel.heroes[slot];
        // An empty place has no dial, and a fallen hero gains nothing.
        if (dial && hero.slots[slot].gi_knightAlive) fillSkillGauge(hero.slots[slot], *dial);
    }
}

void GameScene2::duvezad_Reload_Sum() {
    KnightStatBlock& knight = hero.stats.knight;
    if (knight.knight_gauge < knight.knight_gaugeMax) {
        knight.knight_gauge += knight.knight_gaugeRefill;
        showDashGauge();
    }
    // Refreshed even when the gauge is full, so that a caller who has just changed the gauge can
    // use this to bring the button up to date.
    controls.showDashAffordable(knight.knight_gauge >= knight.knight_gaugeSkillCost);
}

void GameScene2::knightHP_autoHPRecovery() {
    // A hero without regeneration makes no call, so no empty change of health is reported.
    if (hero.stats.knight.knight_HPRegen > 0) knightHP_UpDecrease(hero.stats.knight.knight_HPRegen);
}

}  // namespace kestrune::battle
