#pragma once

#include "app/ui/ui.h"
#include "engine/scene/cover.h"
#include "lobby/panels/unit_traits.h"

namespace kestrune::lobby {

/// The strip under the inventory that describes the selected unit, and the box of figures that opens over it.
class UnitDetails {
public:
    UnitDetails(Ui ui, const UnitScreenTraits& traits);

    void show(const Unit& unit);

    Cover& statBox;

private:
    struct Description;

    void fillStatBox(Ui ui);
    Description describe(const Unit& unit, const std::string& value) const;
    std::string abilityText(const UnitGifts& gifts, int enhanceLevel) const;

    const TextTable& texts_;
    const UnitScreenTraits& traits_;
    std::array<Label*, 4> statValue{};
    OneOf* gradeIcon;
    OneOf* elementIcon;
    Label* nameLabel;
    Label* elementLabel;
    Label* valueLabel;
    Label* markLabel;
    Label* abilityLabel;
};

}  // namespace kestrune::lobby
