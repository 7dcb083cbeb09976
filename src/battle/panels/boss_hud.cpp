/*
 * Draws a boss's gauges on a layer of their own, which stays hidden until show() has filled them
 * in. The rage banner and its text sit outside that layer, so hide() does not touch them. The
 * anger bar is driven in two ways: showAnger() sets it outright, while showSkill() starts a timed
 * drain. endSkill() stops that drain by way of showAnger(), and show() calls it so that a new boss
 * does not inherit the last one's skill.
 */
#include "battle/panels/boss_hud.h"

#include "app/ui/motions.h"

namespace kestrune::battle {
namespace {

// Frame and bar share each place, and their captions are children of one or the other, so moving a
// constant moves the whole gauge. The name, skill and distance have coordinates of their own.
constexpr Vec2 kHealthAt{kWidth - 158, 542};
constexpr Vec2 kAngerAt{kWidth - 158, 517};

}  // namespace

// Delegates so that the new hidden layer exists before the members, which are references, are
// bound to what is built on it.
BossHud::BossHud(Ui ui) : BossHud(ui, ui.in(ui.layer().hidden())) {}

BossHud::BossHud(Ui ui, Ui gauges)
    : layer_(gauges.parent()),
      bossHPFrame(gauges.image("Play_DemonHP01.png", kHealthAt)),
      bossHPBar(gauges.bar("Play_DemonHP02.png", kHealthAt)),
      bossAngerFrame(gauges.image("Play_DemonAnger01.png", kAngerAt)),
      bossAngerBar(gauges.bar("Play_DemonAnger02.png", kAngerAt)),
      bossNameLabel(gauges.label(13, {kWidth - 6, 569}).anchored(anchor::kRight)),
      bossSkillLabel(gauges.label(15, {kWidth - 301, 508}).anchored(anchor::kTopLeft).tinted(kYellow)),
      bossDistanceLabel(gauges.label(32, {kWidth - 359, 563}).anchored(anchor::kRight).tinted(kRed).italic()),
      rageBanner_(ui.image("Play_BossRage.png", {kMiddle, 358}).faded()),
      rageLabel_(ui.label(30, {kMiddle, 245}).tinted(kOrange).faded()) {
    gauges.in(bossHPFrame).literal("HP", 12, {12, 37}).anchored(anchor::kLeft);
    gauges.in(bossAngerBar).label("playInfo22", 12, {5, 23}).anchored(anchor::kLeft);
    // The distance is anchored at its right end, 10 units to the left of this, so longer numbers
    // grow away from the unit.
    gauges.literal("m", 20, {kWidth - 349, 553}).anchored(anchor::kLeft).italic();
    gauges.label("playInfo23", 14, {kWidth - 429, 533}).anchored(anchor::kLeft).italic();
}

void BossHud::show(const std::string& name) {
    bossNameLabel.setText(name);
    showHealth(100);
    endSkill();
    layer_.show();
}

void BossHud::showAnger(float percent) {
    // A drain begun by showSkill() would otherwise go on and overwrite the value set here.
    bossAngerBar.stopActions();
    bossAngerBar.setPercent(percent);
}

void BossHud::showDistance(float metres) {
    // Shown in whole metres, and as 0 once the boss is level with the hero or past him.
    bossDistanceLabel.setText(formatText("%.0f", {std::max(0.f, metres)}));
}

void BossHud::announceRage(const std::string& gs_bossRageText) {
    rageLabel_.setText(gs_bossRageText);
    const Action blink = act::repeat(3, fadeThrough(0.3f, 0.3f));
    rageBanner_.run(blink);
    rageLabel_.run(blink);
}

void BossHud::showSkill(const std::string& name, float seconds) {
    bossSkillLabel.setText(name);
    bossAngerBar.run(act::fillFromTo(seconds, 100, 0));
}

void BossHud::endSkill() {
    bossSkillLabel.setText({});
    showAnger(0);
}

}  // namespace kestrune::battle
