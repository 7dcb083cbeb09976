#pragma once

#include "app/ui/ui.h"

namespace kestrune::lobby {

/// The keyboard on which a coupon's code is typed. It is hidden at first.
struct CouponPopup {
    explicit CouponPopup(Ui ui);

    Layer& couponPopup;
    Label* codeLabel;
    /// The codes that have been sent and wait for their turn.
    Label* queuedLabel;
};

}  // namespace kestrune::lobby
