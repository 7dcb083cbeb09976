#pragma once

#include "app/ui/ui.h"

namespace kestrune::lobby {

/// The action points, the inventory button and three balances, above every screen.
class TopBar {
public:
    explicit TopBar(Ui ui);

    void showActionPoints(int points, int secondsToNext);

    Layer& topBarLayer;
    Label* gemLabel;
    Label* honorLabel;
    Label* goldLabel;

private:
    Label* actNumLabel;
    Label* actTimeLabel;
};

}  // namespace kestrune::lobby
