#pragma once

#include "app/ui/ui.h"
#include "lobby/panels/unit_traits.h"

namespace kestrune::lobby {

/// A square of 110 about its position: blank, or a unit's picture as a button with its star, levels and marks.
/// Make it with `ui.add<UnitCell>(ui, kind, command).at(place)`.
class UnitCell final : public Chained<UnitCell> {
public:
    /// Where the tier stands: at the right, beside the picture, or in the row of the levels, between them.
    enum class Tier { Beside, AmongLevels };

    UnitCell(Ui ui, UnitKind kind, Command command, Tier tier = Tier::Beside);

    void showUnit(const Unit& unit);
    /// Null while the cell is blank. It is made anew whenever the unit changes.
    Button* button() const { return button_; }

private:
    Ui ui_;
    UnitKind kind_;
    Command command_;
    Tier tier_;
    Unit shown_;
    Button* button_ = nullptr;
};

/// The "choose" button that comes up over a touched cell; hidden at first.
Button& chooseButton(Ui ui, Command command);

}  // namespace kestrune::lobby
