/*
 * Turns stat blocks into columns of text, one figure to a line. `figuresOf` writes the five lines
 * that goddess and servant share, from a `Shooter` built out of either block, while a hero gets a
 * longer column of its own. The lines carry no labels, so their order and number are the contract
 * with whatever shows them.
 */
#include "lobby/rules/party_figures.h"

#include <fmt/core.h>

namespace kestrune::lobby {
namespace {

constexpr double kSecondsPerShot = 0.25;
// Must match the lines that `figuresOf` writes, as the hero's 22 must match the calls of `line` in
// `heroFigures`.
constexpr int kServantLines = 5;
constexpr int kHeroLines = 22;
constexpr double kGoddessSkillMp = 6000;

Shooter shooterOf(const KnightStatBlock& hero) {
    return {hero.knight_attack, hero.knight_attackSpeed, hero.knight_critP, hero.knight_critDamage};
}

// Puts no line break after the last dash, just as the real columns end without one.
std::string dashes(int lines) {
    std::string text = "-";
    while (--lines > 0) text += "\n-";
    return text;
}

std::string figuresOf(const Shooter& shooter) {
    return fmt::format("{:.0f}\n{:.0f}\n{:.1f}%\n{:.1f}%(MAX90%)\n{:.1f}%", shooter.damagePerSecond(), shooter.attack,
                       shooter.attackSpeed, shooter.critP, shooter.critBonus());
}

}  // namespace

double Shooter::critBonus() const {
    // Without an attack this gives 0 and avoids a division by zero. An attack of 100 and a
    // critical shot of 150 give 50.
    return attack > 0 ? (critDamage - attack) * 100 / attack : 0;
}

double Shooter::damagePerSecond() const {
    // Weighs the bonus by its chance: attack 100, chance 20% and bonus 50% average 110. At 100%
    // speed that makes 110 / 0.25 = 440 a second.
    const double averageShot = attack * (1 + critP / 100 * critBonus() / 100);
    return averageShot * attackSpeed / 100 / kSecondsPerShot;
}

double damagePerSecond(const KnightStatBlock& hero) {
    const double shotsPerGauge = hero.knight_gaugeMax / hero.knight_gaugeSkillCost;
    // The factor nears 1 as the gauge holds more shots: 9 shots give 9 / 12, three quarters of the
    // full damage.
    return shooterOf(hero).damagePerSecond() * shotsPerGauge / (shotsPerGauge + 3);
}

std::string goddessFigures(const GoddessStatBlock& goddess) {
    return figuresOf({goddess.goddess_attack, goddess.goddess_attackSpeed, goddess.goddess_critP,
                      goddess.goddess_critDamage}) +
           fmt::format("\n{:.0f}\n{:.1f}\n{:.0f}", kGoddessSkillMp, goddess.goddess_mpGain / 10,
                       goddess.goddess_skillHeal);
}

std::string servantFigures(const ServantBonusBlock& servant) {
    const Shooter shooter{servant.abilitySV_attack, servant.abilitySV_attackSpeed, servant.abilitySV_critP,
                          servant.abilitySV_critDamage};
    return shooter.damagePerSecond() > 0 ? figuresOf(shooter) : dashes(kServantLines);
}

std::string heroFigures(const KnightStatBlock& hero) {
    // Attack and full health are divisors further down, so neither may be 0 past this point.
    if (hero.knight_attack <= 0 || hero.knight_HPMax <= 0) return dashes(kHeroLines);
    std::string text;
    const auto line = [&text](const char* format, auto... values) {
        // The format arrives as a parameter, so fmt checks it at run time: one that doesn't fit
        // its values throws instead of failing to compile.
        text += (text.empty() ? "" : "\n") + fmt::format(fmt::runtime(format), values...);
    };
    const double defense = hero.knight_defense;
    line("{:.0f}", damagePerSecond(hero));
    line("{:.0f}", hero.knight_HPMax);
    // The per cent is 100 at no defense, 18.18 at 30000, and sinks towards 10 without reaching it.
    line("{:.0f}({:.2f}%)", defense, (defense + 30000) / (30000 + 10 * defense) * 100);
    line("{:.0f}", hero.knight_attack);
    line("{:.1f}%", hero.knight_attackSpeed);
    line("{:.0f}", hero.knight_range);
    line("{:.2f}%(MAX90%)", hero.knight_critP);
    line("{:.1f}%", shooterOf(hero).critBonus());
    // Shows what the skill adds over a plain shot: damage 300 at attack 100 reads 200%.
    line("{:.1f}%", hero.knight_skillDamage * 100 / hero.knight_attack - 100);
    line("{:.0f}", hero.knight_gaugeMax);
    line("{:.0f}", hero.knight_gaugeSkillCost);
    line("{:.0f}", hero.knight_skillGaugeMax / 10);
    line("{:.2f}(MAX30)", hero.knight_skillGaugeGain / 10);
    line("{:.1f}%(MAX90%)", hero.knight_evadeP);
    line("{:.1f}%(MAX90%)", hero.knight_blockP);
    line("{:.2f}%(MAX130%)", hero.knight_moveSpeed / 800 * 100);
    line("{:.2f}s(MAX15s)", hero.knight_skillTime);
    line("{:.1f}%", hero.knight_lifeStealP);
    line("{:.1f}%", hero.knight_HPRegen * 100 / hero.knight_HPMax);
    line("{:.1f}%", hero.knight_goldPlusP);
    line("{:.1f}%", hero.knight_expPlusP);
    line("{:.1f}%", hero.knight_markStat3P);
    return text;
}

}  // namespace kestrune::lobby
