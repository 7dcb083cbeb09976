#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

/// The tint of what is still filling up.
inline constexpr Color kUnlit{130, 129, 129};

/// The buttons for jump, attack, dash and auto.
class Controls {
public:
    Controls(Ui ui, bool withAuto);

    void showAuto(bool on);

    /// Lights the dash button if the gauge holds a dash and the button has refilled since the last.
    void showDashAffordable(bool affordable);
    bool isDashReady() const { return dashReadyCircle.isVisible(); }
    void showDashing(float seconds);
    void showDashCooldown(float seconds);

private:
    Button& dashButton;
    Bar& dashButtonFill;
    Sprite& dashReadyCircle;
    Label& dashButtonLabel;
    Sprite* autoLight = nullptr;
};

}  // namespace kestrune::battle
