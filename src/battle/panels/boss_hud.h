#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

/// A boss's name, health, anger and distance, and the banner of its rage.
class BossHud {
public:
    explicit BossHud(Ui ui);

    /// With full health and no anger.
    void show(const std::string& name);
    void hide() { layer_.hide(); }
    void showHealth(float percent) { bossHPBar.setPercent(percent); }
    void showAnger(float percent);
    void showDistance(float metres);
    void announceRage(const std::string& gs_bossRageText);
    /// Names the skill, and drains the anger while it lasts.
    void showSkill(const std::string& name, float seconds);
    void endSkill();

private:
    BossHud(Ui ui, Ui gauges);

    Node& layer_;
    Sprite& bossHPFrame;
    Bar& bossHPBar;
    Sprite& bossAngerFrame;
    Bar& bossAngerBar;
    Label& bossNameLabel;
    Label& bossSkillLabel;
    Label& bossDistanceLabel;
    Sprite& rageBanner_;
    Label& rageLabel_;
};

}  // namespace kestrune::battle
