#pragma once

#include "lobby/panels/map_widgets.h"

namespace kestrune::lobby {

/// One stage: who waits there, what its stars ask for, and the button that starts it.
class StagePopup {
public:
    explicit StagePopup(Ui ui);

    // Each opens the popup.
    void showCurrent(Chapter chapter, int stage, int stars, int nextFloor);
    /// A best time of 0 is none.
    void showCleared(Chapter chapter, int stage, int stars, int bestSeconds);

    Layer& stagePopup;

private:
    /// Returns a pen for the rest of the stage's page.
    Ui show(Chapter chapter, int stage, int stars);

    Ui ui_;
    Layer* page_;
};

}  // namespace kestrune::lobby
