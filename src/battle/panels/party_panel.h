#pragma once

#include <optional>

#include "battle/panels/actors.h"
#include "battle/panels/gauge.h"

namespace kestrune::battle {

/// A portrait in a ring that shows a skill gauge, and the button of that skill.
class SkillDial {
public:
    struct Layout {
        std::string portrait;
        Vec2 at;
        int icon;
        Vec2 buttonAt;
        Command command;
        Key key;
    };

    SkillDial(Ui ui, const Layout& layout);

    /// The portrait regains its colour as the gauge nears the cost; from there on the skill is ready.
    void showCharge(float points, float cost);
    void setReady(bool ready);
    /// Empties the ring in red, and the portrait after it.
    void burnOut(float seconds);
    void showBuffTime(float seconds) { countDown(skillSlotLabel, seconds); }
    void showFallen();

    Gauge skillGaugeRing;
    Button& skillButton;

private:
    Sprite& skillReadyBlink;
    Sprite& skillReadyCircle;
    Sprite& skillPortrait;
    Bar& skillPortraitFill;
    Sprite& deathMark;
    Label& skillSlotLabel;
};

/// The dials of the heroes and of the goddess.
class PartyPanel {
public:
    PartyPanel(Ui ui, const Cast& cast);

    std::array<std::optional<SkillDial>, kPartySize> heroes;  ///< None for an empty slot.
    SkillDial goddess;
};

}  // namespace kestrune::battle
