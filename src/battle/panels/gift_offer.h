#pragma once

#include "app/ui/ui.h"
#include "battle/rules/goddess_gift.h"

namespace kestrune::battle {

/// The goddess's wooden box on the HUD, and the offer that it opens.
class GiftOffer {
public:
    GiftOffer(Ui scene, Node& hudLayer);

    void showBox() { box_.show(); }
    void open(GoddessGift gift, int amount, int offersLeft);
    bool isOpen() const { return goddessBuffLayer.isVisible(); }
    /// The box goes with it.
    void close();

private:
    const TextTable& texts_;
    Group& box_;
    Layer& goddessBuffLayer;
    Label* goddessBuffCountLabel;
    OneOf* goddessBuffIcon;
    Label* goddessBuffAmountLabel;
};

}  // namespace kestrune::battle
