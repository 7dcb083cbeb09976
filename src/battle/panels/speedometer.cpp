/*
 * Shows a speed that changes by one per call, so `setSpeed` has to be called again and again: from
 * 0 to 3 takes three calls.
 */
#include "battle/panels/speedometer.h"

namespace kestrune::battle {

Speedometer::Speedometer(Ui ui) : speedLabel(ui.literal("0", 36, {90, 215}).italic().anchored(anchor::kRight)) {
    ui.literal("km", 20, {100, 205}).italic().anchored(anchor::kLeft);
    ui.label("playInfo28", 14, {45, 185}).italic().anchored(anchor::kLeft);
}

void Speedometer::setSpeed(int gi_speedTarget) {
    // Once the target is reached, the figure keeps the colour of its last change.
    if (gi_speedTarget == gi_speedStep) return;
    const bool rising = gi_speedTarget > gi_speedStep;
    gi_speedStep += rising ? 1 : -1;
    speedLabel.tinted(rising ? kOrange : kGrey).setText(std::to_string(gi_speedStep));
}

}  // namespace kestrune::battle
