#pragma once

#include <array>

#include "app/ui/ui.h"
#include "battle/rules/loot.h"
#include "battle/scene/commands.h"

namespace kestrune::battle {

/// The page that the pause and the result share: the way home, the way on, and the loot of the run.
class RunSummary {
public:
    /// Builds on `ui`'s parent. The row of currencies is centred on `currencyMiddle`.
    RunSummary(Ui ui, float currencyMiddle);

    Button* leaveButton;
    Label* nextLabel = nullptr;

    void addNextButton(MenuTag tag);
    /// Past the last block of a difficulty there is no next battle to play.
    void disableNext();
    /// Items beyond the slots are not shown.
    void showLoot(const LootTally& loot);

private:
    Ui ui_;
    Button* nextButton_ = nullptr;
    std::array<Label*, 5> currencyLabels_{};
    Group* items_;
};

class PausePopup {
public:
    PausePopup(Ui scene, bool offersNext);

    void showMapName(std::string name) { pauseMapLabel.setText(std::move(name)); }
    void open(std::string floorTitle, const LootTally& loot);
    bool isOpen() const { return pauseLayer.isVisible(); }
    void close() { pauseLayer.hide(); }
    void disableNext() { summary_.disableNext(); }

private:
    Layer& pauseLayer;
    RunSummary summary_;
    Label& pauseStageLabel;
    Label& pauseMapLabel;
};

class ResultPopup {
public:
    ResultPopup(Ui scene, bool offersNext);

    /// `goesOn` tells whether the next battle would be a new block, or this one again.
    void open(const LootTally& loot, bool goesOn);
    void showStars(int stars);
    void showClearTime(int seconds);
    void disableNext() { summary_.disableNext(); }
    void close() { resultLayer.hide(); }

private:
    Layer& resultLayer;
    Ui ui_;
    RunSummary summary_;
};

}  // namespace kestrune::battle
