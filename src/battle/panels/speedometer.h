#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

class Speedometer {
public:
    explicit Speedometer(Ui ui);

    /// Moves the figure one unit towards the target: orange while it rises, grey while it falls.
    void setSpeed(int gi_speedTarget);

private:
    Label& speedLabel;
    int gi_speedStep = 0;
};

}  // namespace kestrune::battle
