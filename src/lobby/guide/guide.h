#pragma once

#include "engine/input/input.h"

namespace kestrune::lobby {

class GameTitle;

/// The lobby's story and tutorial, and the input that no button takes.
class Guide {
public:
    explicit Guide(GameTitle& lobby);

    /// Begins the story of a first visit, which starts the clock when it ends. False on any later visit.
    bool tellArrival();
    /// Points at what the player should learn next.
    void prompt();
    bool isStoryShown() const;
    void onTouch(TouchPhase phase, const Touch& touch);
    void onBackKey();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
