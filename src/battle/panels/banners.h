#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

/// The large words that open a floor and close a lost battle.
class Banners {
public:
    explicit Banners(Ui scene);

    void showFloor(int number);
    /// From the call above until the number has shrunk away.
    bool isFloorShown() const { return stageBannerLayer.hasActions(); }
    void showGameOver();

private:
    Layer& gameOverLayer;
    Layer& stageBannerLayer;
    Label& stageBannerLabel;
};

}  // namespace kestrune::battle
