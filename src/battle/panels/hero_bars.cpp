/*
 * Shows the hero's hit points and dash gauge as a bar and a number each. The raw amount and its
 * maximum become a percentage for the bar, which jumps, drains or refills as the caller asks,
 * while the label takes the new number at once.
 */
#include "battle/panels/hero_bars.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

void show(Gauge& gauge, float percent, GaugeChange change) {
    switch (change) {
        case GaugeChange::AtOnce: return gauge.set(percent);
        case GaugeChange::Loss: return gauge.drain(percent);
        case GaugeChange::Gain: return gauge.refill(percent);
    }
}

}  // namespace

HeroBars::HeroBars(Ui ui)
    : knightHPBar(ui, {-1, 179}, {"Common_EnergyHPBar.png", "Common_EnergyHPLight.png", "Common_EnergyHP.png"}),
      dashGaugeBar(ui, {-1, 165}, {"Play_BulletGauge21.png", "Play_BulletGauge22_W.png", "Play_BulletGauge22.png"}),
      knightHPLabel(ui.label(13, {0, 190})),
      dashGaugeLabel(ui.label(13, {0, 160})) {
    ui.literal("HP", 13, {-45, 190}).tinted(kYellow);
    ui.literal("SP", 13, {-45, 160}).tinted(kBlue);
    // Gives the dash gauge its first reading; the hit points get none here, so showHP() has to
    // follow.
    showDashGauge(0, 0);
}

void HeroBars::showHP(int hp, int maximum, GaugeChange change) {
    show(knightHPBar, percentOf(static_cast<float>(hp), static_cast<float>(maximum)), change);
    knightHPLabel.setText(std::to_string(hp));
}

void HeroBars::showDashGauge(float points, float maximum, GaugeChange change) {
    show(dashGaugeBar, percentOf(points, maximum), change);
    // Rounds the text alone: 49.6 points read as "50".
    dashGaugeLabel.setText(fmt::format("{:.0f}", points));
}

}  // namespace kestrune::battle
