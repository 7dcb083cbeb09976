// What hurts and heals the hero in play, and the fall that brings in the next.

#include <fmt/core.h>

#include "app/sound/sounds.h"
#include "app/ui/shake.h"
#include "battle/panels/damage_looks.h"
#include "battle/rules/damage.h"
#include "battle/scene/game_scene2.h"

namespace kestrune::battle {
namespace {

constexpr const char* kEvadeSound = "PE19.mp3";
constexpr const char* kFallSound = "PE10.mp3";
constexpr Vec2 kOverHead{3, 153};
// How long an evaded hit keeps the hero from being hurt again.
constexpr float kSafeSeconds = 1.6f;

enum class Cue { Shake };

constexpr DamageLooks kWoundLooks{
    .plain{"", 28, kRed, "PE09.mp3"},
    .critical{"", 36, kOrange, "PE05.mp3"},
    .blocked{"BLOCKED\n", 36, kBlue, "PE18.mp3"},
    .blockedCritical{"BLOCKED-CRI\n", 36, kPurple, "PE20.mp3"},
};

void showOverHead(GameScene2& game, std::string text, const DamageLook& look = kWoundLooks.plain) {
    const Vec2 at = game.knightPosition() + kOverHead;
    game.heroDamageLabel.next(std::move(text), look.fontSize, look.color, at).run(floatUp());
}

/// Whether a hit comes to nothing before any roll.
bool wardsOff(GameScene2& game) {
    // These two cases pass without a word; only the shield shows a text over the hero.
    if (!game.isFighting() || game.hero.gb_invulnerable) return true;
    if (game.hero.buffs.gb_buffShield) showOverHead(game, "Perfact Shield");
    return game.hero.buffs.gb_buffShield;
}

void evade(GameScene2& game) {
    // Every hit in the next 1.6 seconds is warded off before its roll, so one evasion can answer a
    // whole volley.
    game.hero.gb_invulnerable = true;
    game.scheduleOnce(PartyTimer::duvezadHit, kSafeSeconds, [&game] { game.hero.gb_invulnerable = false; });
    playEffect(kEvadeSound);
    showOverHead(game, "MISS");
}

void wound(GameScene2& game, float damage, const DamageLook& look, int leastHP) {
    playEffect(look.sound);
    showOverHead(game, fmt::format("{}{:.0f}", look.caption, damage), look);
    int& hp = game.hero.active().gi_knightHP;
    // leastHP decides whether the hit may kill. With 120 HP and 500 damage the result is 0 for a
    // common hit and 1 for a boss's strike.
    hp = std::max(leastHP, clampToInt(hp - static_cast<double>(damage)));
    game.showHP(GaugeChange::Loss);
}

void heal(GameScene2& game, float amount, GaugeChange change) {
    if (!game.isFighting()) return;
    game.hero.active().gainHP(amount);
    game.showHP(change);
    game.duvezadItemEffect(fmt::format("+HP {:.0f}", amount), kGreen);
}

// The slot changes at once, so whatever asks for the active hero during the fall already gets the
// next one. The monsters are paused here, and gameStart is called when the fall is over.
void knightTag(GameScene2& game, int slot) {
    game.hero.gi_knightSlot = slot;
    game.setMonstersPaused(true);
    game.actors.changeServant(slot);
    game.actors.fall([&game] { game.gameStart(); });
}

void duvezadDeath(GameScene2& game) {
    HeroState& hero = game.hero;
    playEffect(kFallSound);
    game.flow.gi_PlayState = PlayState::Over;
    game.stopFighting();
    game.resetCountdown();
    // Has to come before the slot changes, because it reads the HP of the active hero.
    game.showHP(GaugeChange::AtOnce);
    hero.gi_jumpCount = HeroState::kJumps;
    // Cleared before firstAlive is asked, or the fallen hero could be chosen as the next.
    hero.active().gi_knightAlive = false;
    if (auto& dial = game.partyPanel.heroes[hero.gi_knightSlot]) dial->showFallen();

    if (const auto next = hero.firstAlive()) return knightTag(game, *next);
    // Reached only when nobody is left; while another hero can step in, the wave is not cancelled.
    game.cancelWave();
    game.actors.fall([&game] { game.stage.mode.isChosen() ? game.GameOverStart() : game.ResultStart(); });
}

}  // namespace

// An evaded or warded hit leaves the combo alone. A blocked one still wounds and ends the combo,
// but does not shake the picture.
void GameScene2::knightHP_Decrease(float damage, bool crit) {
    if (wardsOff(*this)) return;
    const Hit hit = rollHitOnHero(damage, hero.stats.knight, app.chance);
    if (hit.evaded) return evade(*this);

    wound(*this, hit.damage, kWoundLooks.of(hit.blocked, crit), 0);
    if (!hit.blocked) run(Cue::Shake, Shake::actionWithDuration(0.4f, 8));
    combo.gi_combo = 0;
    // The damage can bring the HP to exactly 0, which is what this test waits for.
    if (hero.active().gi_knightHP < 1) duvezadDeath(*this);
}

// Makes no roll, so it can be neither evaded nor blocked, though the shield still stops it. It
// leaves at least 1 HP and does not touch the combo.
void GameScene2::knightHP_DamageBoss(float damage) {
    if (!wardsOff(*this)) wound(*this, damage, kWoundLooks.critical, 1);
}

void GameScene2::strikeForTimeOver() {
    actors.strikeLightning();
    effects.hitEffect(HitEffect::HeroHit, knightPosition() + Vec2{0, 60});
    // A whole-number fifth of the maximum: 1999 gives 399. It takes the usual path, so it can be
    // evaded, blocked or warded off, and it can kill.
    knightHP_Decrease(static_cast<float>(hero.active().gi_knightHPMax / 5), true);
}

void GameScene2::knightHP_UpDecrease(float amount) {
    heal(*this, amount, GaugeChange::Gain);
}

// Differs from knightHP_UpDecrease only in how the bar follows: this one jumps to the new value.
// Life stolen by hits comes through here.
void GameScene2::knightHP_Up2(float amount) {
    heal(*this, amount, GaugeChange::AtOnce);
}

void GameScene2::showHP(GaugeChange change) {
    heroBars.showHP(hero.active().gi_knightHP, hero.active().gi_knightHPMax, change);
}

void GameScene2::duvezadItemEffect(std::string text, Color color) {
    knightInfoLabel.next(std::move(text), 24, color, knightPosition() + kOverHead).run(floatUp(0.8f));
}

}  // namespace kestrune::battle
