/*
 * Builds the action buttons, which send commands, and shows the state of the dash. A dash runs
 * through showDashing(), which empties the button, and showDashCooldown(), which refills it.
 * Neither lights the ring: that takes a call of showDashAffordable() after the refill has ended.
 * isDashReady() reads the ring's visibility, so the ring is state as well as decoration.
 */
#include "battle/panels/controls.h"

#include "app/ui/motions.h"
#include "battle/panels/gauge.h"
#include "battle/scene/commands.h"

namespace kestrune::battle {
namespace {

constexpr Vec2 kDashPlace{275, 76};
constexpr const char* kDashPicture = "Play_Dash_Out.png";

}  // namespace

Controls::Controls(Ui ui, bool withAuto)
    : dashButton(ui.button("Play_Dash", kDashPlace, {kSkillButton, SkillTag::Dash}).keyed('k').tinted(kUnlit)),
      dashButtonFill(ui.bar(kDashPicture, kDashPlace, Fill::Upwards)),
      dashReadyCircle(ui.z(12).image("Play_SkillCircle21.png", kDashPlace).hidden()),
      dashButtonLabel(ui.z(13).label(24, kDashPlace).outlined(2)) {
    // The flip book is started once and runs on, so later calls need only show or hide the ring.
    dashReadyCircle.run(flipBook("Play_SkillCircle", 21, 25));
    // Over the ring that lights the button when it is ready, which is wider than the button.
    ui.z(dashButtonLabel.z()).label("playInfo11", 14, {275, 41}).tinted(kYellow).outlined(2);
    ui.button("Play_JumpButton", {158, 109}, kJumpButton).keyed(' ');
    ui.label("playInfo12", 14, {158, 79}).tinted(kYellow).outlined(2);
    ui.button("Play_AttackButton", {1121, 109}, kAttackButton).keyed('j');
    ui.label("playInfo13", 14, {1121, 79}).tinted(kYellow).outlined(2);
    // What follows belongs to the auto button. Without it `autoLight` stays null, which showAuto()
    // checks for.
    if (!withAuto) return;

    ui.button("Play_SpeedStage", {52, 60}, kAutoButton).keyed('a');
    autoLight = &ui.image("Play_SpeedLight01.png", {52, 58}).scaled(1.2f).hidden();
    autoLight->run(flipBook("Play_SpeedLight", 1, 5));
    ui.literal("Auto", 14, {52, 33}).tinted(kYellow).outlined(2);
}

void Controls::showAuto(bool on) {
    if (autoLight) autoLight->setVisible(on);
}

void Controls::showDashAffordable(bool affordable) {
    // A percentage of 100 is not enough, since the bar may still read full when a drain has only
    // just been started. The gauge's price is a separate condition: a full button that cannot be
    // paid for is grey and has no ring.
    const bool refilled = dashButtonFill.percent() >= 100 && !dashButtonFill.hasActions();
    dashReadyCircle.setVisible(affordable && refilled);
    dashButtonFill.setColor(affordable ? kWhite : Color{127, 127, 127});
}

void Controls::showDashing(float seconds) {
    dashReadyCircle.hide();
    // The button empties in half a second however long the dash lasts; the green number tells the
    // real time left.
    dashButtonFill.run(act::fillFromTo(0.5f, 100, 0));
    countDown(dashButtonLabel.tinted(kGreen), seconds);
}

void Controls::showDashCooldown(float seconds) {
    dashButtonFill.run(act::fillFromTo(seconds, 0, 100));
    // Replaces a dash countdown still running on the same label, as countDown() drops the earlier
    // one.
    countDown(dashButtonLabel.tinted(kWhite), seconds);
}

}  // namespace kestrune::battle
