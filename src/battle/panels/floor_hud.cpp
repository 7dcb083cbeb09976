/*
 * Shows the floor's number, its clocks and the banner of a special floor. The stage given to the
 * constructor settles what stays fixed: the total after the slash, the training sign and whether
 * the run clock is visible. The changing values come in later through the show methods, with
 * floorText() and clockText() making the strings. Training counts floors done today, other stages
 * the place in the block, and title and total must use the same measure.
 */
#include "battle/panels/floor_hud.h"

#include <fmt/core.h>

#include "app/ui/colors.h"
#include "battle/scene/depth.h"
#include "engine/core/numbers.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

// The countdown is red from this many seconds down: 11 is white, 10 is red.
constexpr int kHurrySeconds = 10;

void buildTrainingSign(Ui ui) {
    ui.z(depth::kPopups).label("playInfo8", 15, {kMiddle - 3, 542});
    ui.image("Loading_Circle.png", {kMiddle, 505}).scaled(0.8f).running(act::forever(act::rotateBy(0.7f, -180)));
}

}  // namespace

// Minutes do not roll over into hours: 3725 seconds give "62 : 05".
std::string clockText(int seconds) {
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

std::string floorText(const TextTable& texts, const Stage& stage, int trainingFloorsLeft) {
    if (stage.training) {
        // Wide, since the count of floors left comes from the profile, which may hold anything.
        const std::int64_t done = std::int64_t{kTrainingFloorsADay} - trainingFloorsLeft;
        // If the profile has more floors left than a day allows, the difference is negative and 0
        // is shown. clampToInt() then brings the wide value back into the range of an int.
        return texts.format("playInfo9", clampToInt(std::max<std::int64_t>(done, 0)));
    }
    return texts.format("playInfo35", floorInBlock(stage.floor));
}

FloorHud::FloorHud(Ui ui, const Stage& stage)
    : floorLabel(ui.label(30, {kMiddle + 68, 570}).anchored(anchor::kRight).tinted(kYellow)),
      runClockLabel(ui.literal(clockText(0), 30, {kMiddle, 495}).tinted(kOrange).hidden(!stage.mode.isChosen())),
      mapNameLabel(ui.z(depth::kHud + 1).label(13, {kWidth - 6, 585}).anchored(anchor::kRight).tinted(kOrange)),
      bossLevelSkeleton(ui.z(depth::kPopups).skeleton("Play_BossLevel", {kMiddle, 530}).hidden()) {
    // Has to agree with the choice in floorText(), or the title would count one thing and the
    // total another.
    const int floors = stage.training ? kTrainingFloorsADay : kFloorsPerBlock;
    ui.literal(fmt::format("/ {}", floors), 18, {kMiddle + 78, 565}).anchored(anchor::kLeft).tinted(kOrange);
    ui.image("Play_Clock.png", {248, 567});
    // Set here and not in the initializer list, so it must come before showCountdown(), which
    // writes through the pointer.
    countdownLabel = &ui.label(20, {261, 567});
    showCountdown(countdownSeconds(stage.floor));
    if (stage.training) {
        floorLabel.scaled(0.8f).tinted(kGreen);
        buildTrainingSign(ui);
    }
}

void FloorHud::showCountdown(int seconds) {
    countdownLabel->setText(fmt::format("{:02}", seconds));
    countdownLabel->setColor(seconds > kHurrySeconds ? kWhite : kRed);
}

void FloorHud::announce(FloorKind kind) {
    // An ordinary floor hides the banner left by a special one, and floorOpening() is asked only
    // about special floors.
    bossLevelSkeleton.setVisible(kind != FloorKind::Ordinary);
    if (kind != FloorKind::Ordinary) bossLevelSkeleton.setAnimation(floorOpening(kind).animation, Play::Once);
}

}  // namespace kestrune::battle
