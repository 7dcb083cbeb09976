#pragma once

#include <memory>

#include "app/ui/ui.h"
#include "lobby/panels/unit_traits.h"

namespace kestrune::lobby {

/// The first page of a unit screen: what one member of the party has, and the buttons that raise it.
class UnitPartyPage {
public:
    virtual ~UnitPartyPage() = default;

    /// `gold` decides the colour of the price and the hint beside it.
    virtual void show(int place, const Unit& unit, bool isOpen, int gold) = 0;
};

std::unique_ptr<UnitPartyPage> makeServantPage(Ui ui);
std::unique_ptr<UnitPartyPage> makeArtifactPage(Ui ui);

/// The price of a unit's next level, the button that buys it and the hint that it can be bought.
class LevelUpControls {
public:
    struct Layout {
        Vec2 coin, button, hint;
        float fontSize;
    };

    LevelUpControls(Ui ui, const Layout& layout, Command command);

    void show(const Unit& unit, int gold);

private:
    Sprite& costIcon;
    Label& costLabel;
    Button& levelUpButton;
    Sprite& levelUpHint;
};

/// How far a unit is on its way to the next enhance level.
class EnhanceGauge {
public:
    EnhanceGauge(Ui ui, Vec2 at, Vec2 plusAt);

    void show(const Unit& unit);

    Sprite& expBack;

private:
    Bar& expBar;
    Label& expLabel;
    Label& plusLabel;
};

}  // namespace kestrune::lobby
