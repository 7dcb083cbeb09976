#pragma once

#include "app/ui/ui.h"
#include "battle/rules/floor_plan.h"

namespace kestrune::battle {

/// "01 : 05".
std::string clockText(int seconds);
/// The floor's title: its place in the block, or in training the number of floors done today.
std::string floorText(const TextTable& texts, const Stage& stage, int trainingFloorsLeft);

/// Where the party is, and how much time it has.
class FloorHud {
public:
    FloorHud(Ui ui, const Stage& stage);

    void showFloor(std::string title) { floorLabel.setText(std::move(title)); }
    void showMapName(std::string name) { mapNameLabel.setText(std::move(name)); }
    void showCountdown(int seconds);
    void showRunClock(int seconds) { runClockLabel.setText(clockText(seconds)); }
    /// Plays the banner of a special floor.
    void announce(FloorKind kind);

private:
    Label& floorLabel;
    Label& runClockLabel;
    Label* countdownLabel;
    Label& mapNameLabel;
    Skeleton& bossLevelSkeleton;
};

}  // namespace kestrune::battle
