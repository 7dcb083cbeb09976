// The dash, the goddess's heal, and what caught items do.

#include <fmt/core.h>

#include "app/sound/sounds.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

constexpr const char* kDashSound = "SE00.mp3";
constexpr const char* kHealSound = "ITE10.mp3";

/// Wipes every shot off the field and doubles the pace. A dash from the button and one from an item can overlap.
void burst(
    GameScene2& game, PartyTimer timer, std::function<void()> then = [] {}) {
    for (Enemy2& monster : game.enemyPool.targets()) monster.react(kFlinch);
    game.resetShots();
    game.hero.buffs.gb_buffDash = true;
    game.actors.showDash(true);
    game.duvezadItemEffect(game.texts["item1"]);
    // Drops the end that an earlier dash on this timer had pending, so the new one gets its full
    // time.
    game.unschedule(timer);
    game.scheduleOnce(timer, game.hero.stats.knight.knight_gaugeSkillTime + 0.2f, [&game, then = std::move(then)] {
        // Runs before the overlap test, so the button's cooldown begins even while a dash from an
        // item goes on.
        then();
        // The later of the two timers ends the dash. If the button's dash ends at 2.2 seconds and
        // an item's at 3.2, the first finds the other still pending and leaves the flag up, and
        // the second clears it. This relies on a timer no longer counting as scheduled while its
        // own callback runs.
        if (game.isScheduled(PartyTimer::skill_Buff_End100) || game.isScheduled(PartyTimer::item_Buff_End29)) return;
        game.hero.buffs.gb_buffDash = false;
        game.actors.showDash(false);
    });
}

void startDoubleShot(GameScene2& game, float seconds) {
    game.hero.buffs.gb_buffDoubleShot = true;
    // One key serves every double shot, so catching another starts the seconds again.
    game.run(PartyTimer::item_Buff_End26, act::after(seconds, [&game] { game.hero.buffs.gb_buffDoubleShot = false; }));
    game.duvezadItemEffect(game.texts["item11"]);
}

void gainDashGauge(GameScene2& game, int points) {
    KnightStatBlock& knight = game.hero.stats.knight;
    // Capped at the maximum, though the text shows the item's full points: 95 of 100 plus 20 gives
    // 100 and reads +SP 20.
    knight.knight_gauge = std::min(knight.knight_gauge + static_cast<float>(points), knight.knight_gaugeMax);
    game.showDashGauge();
    game.duvezadItemEffect(fmt::format("+SP {}", points), kGreen);
    // Called for the dash button, which may have become affordable. It also adds one ordinary
    // refill if the gauge is still short of full.
    game.duvezad_Reload_Sum();
}

void knightMP_UpDecrease(GameScene2& game, int points) {
    SlotState& slot = game.hero.active();
    slot.gainMP(points);
    if (auto& dial = game.partyPanel.heroes[game.hero.gi_knightSlot]) dial->skillGaugeRing.refill(slot.mpPercent());
    game.duvezadItemEffect(fmt::format("+MP {}", points), kGreen);
}

}  // namespace

void GameScene2::dash() {
    KnightStatBlock& knight = hero.stats.knight;
    if (knight.knight_gauge < knight.knight_gaugeSkillCost || !controls.isDashReady()) return;
    // Paid before the dash starts, so 100 points at a cost of 60 leave 40 for the gauge to refill
    // from.
    knight.knight_gauge -= knight.knight_gaugeSkillCost;
    showDashGauge(GaugeChange::Loss);
    playEffect(kDashSound);
    controls.showDashing(knight.knight_gaugeSkillTime);
    burst(*this, PartyTimer::skill_Buff_End100, [this] {
        // The cooldown is read when the dash ends, so it is that of the hero in play by then.
        controls.showDashCooldown(hero.stats.knight.knight_gaugeSkillCooldown);
        duvezad_Reload_Sum();
    });
}

void GameScene2::goddessSkill() {
    constexpr float kDrainSeconds = 0.5f;
    const GoddessStatBlock goddess = goddessStats();
    if (hero.goddess_mp < goddess.goddess_skillMp) return;
    // The skill needs goddess_skillMp but takes the whole gauge: with 80 points and a need of 50,
    // nothing is left.
    hero.goddess_mp = 0;
    // Holds off fillGoddessGauge for the half second in which the dial burns down, as a refill
    // would set the ring against that animation.
    hero.gb_goddessSkill = true;
    scheduleOnce(PartyTimer::goddessSkillEnd, kDrainSeconds, [this] { hero.gb_goddessSkill = false; });
    partyPanel.goddess.burnOut(kDrainSeconds);
    playEffect(kHealSound);
    knightHP_UpDecrease(goddess.goddess_skillHeal);
}

void GameScene2::showDashGauge(GaugeChange change) {
    heroBars.showDashGauge(hero.stats.knight.knight_gauge, hero.stats.knight.knight_gaugeMax, change);
}

// Starts what the item does to the party. For the two bombs this is the text alone, and getItem
// follows with the explosion. The gauge and heal items are sized from the maximum of the hero in
// play.
void GameScene2::useBattleItem(const BattleItem& item) {
    switch (item.effect) {
        case ItemEffect::DoubleShot: return startDoubleShot(*this, static_cast<float>(item.power));
        case ItemEffect::ThunderBomb: return duvezadItemEffect(texts["item10"]);
        case ItemEffect::WindBomb: return duvezadItemEffect(texts["item9"]);
        case ItemEffect::Dash: return burst(*this, PartyTimer::item_Buff_End29);
        case ItemEffect::DashGauge: return gainDashGauge(*this, item.power);
        case ItemEffect::SkillGauge: return knightMP_UpDecrease(*this, item.refill(hero.active().gi_knightMPMax));
        case ItemEffect::Heal:
            return knightHP_UpDecrease(static_cast<float>(item.refill(hero.active().gi_knightHPMax)));
    }
}

}  // namespace kestrune::battle
