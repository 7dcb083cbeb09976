/*
 * Creates the overlays hidden and reveals them later, for a set time through `playOnce` or, in the
 * case of the haze, with no end. Haze and snow are already playing while hidden, so showing them
 * is enough.
 */
#include "battle/panels/weather.h"

#include "app/ui/motions.h"

namespace kestrune::battle {
namespace {

constexpr const char* kAnimation = "MV";
constexpr float kBombSeconds = 1.5f;

void playOnce(Skeleton& overlay, float seconds) {
    // Ends an earlier showing first. Without this, thunder struck again after 1 second would still
    // have the old 1.5 second action running beside the new one.
    overlay.stopActions();
    overlay.playing(kAnimation, Play::Once).run(showFor(seconds));
}

}  // namespace

Weather::Weather(Ui ui)
    : bossWarningSkeleton(ui.skeleton("Play_ShowBoss", kScreenCentre).hidden()),
      hazeSkeleton(ui.skeleton("Play_Haze", kScreenCentre).playing(kAnimation).hidden()),
      snowSkeleton(ui.skeleton("Play_Snowstorm", kScreenCentre).playing(kAnimation).hidden()),
      thunderSkeleton(ui.skeleton("Play_Thunderbolt", {kMiddle, 10}).hidden()),
      windSkeleton(ui.skeleton("Play_Wind", {kMiddle, 40}).hidden()) {}

void Weather::warnOfBoss() {
    playOnce(bossWarningSkeleton, 3);
    hazeSkeleton.show();
}

void Weather::strikeThunder() {
    playOnce(thunderSkeleton, kBombSeconds);
}

void Weather::blowWind() {
    playOnce(windSkeleton, kBombSeconds);
}

}  // namespace kestrune::battle
