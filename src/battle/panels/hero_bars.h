#pragma once

#include "battle/panels/gauge.h"

namespace kestrune::battle {

enum class GaugeChange { AtOnce, Loss, Gain };

/// The hit points and the dash gauge over the hero's head.
class HeroBars {
public:
    /// `ui` draws on the node that carries the hero.
    explicit HeroBars(Ui ui);

    void showHP(int hp, int maximum, GaugeChange change);
    void showDashGauge(float points, float maximum, GaugeChange change = GaugeChange::AtOnce);
    /// What the red bar shows now, which may still lag behind the label.
    float hpPercent() const { return knightHPBar.bar().percent(); }

private:
    Gauge knightHPBar;
    Gauge dashGaugeBar;
    Label& knightHPLabel;
    Label& dashGaugeLabel;
};

}  // namespace kestrune::battle
