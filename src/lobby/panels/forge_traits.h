#pragma once

#include "app/ui/ui.h"
#include "lobby/panels/unit_traits.h"

namespace kestrune::lobby {

/// All that tells enhancing and fusing a servant from doing so with an artifact.
struct ForgeTraits {
    /// The enhance popup's cells and materials, its choose button, and the two picks of a page.
    Dispatcher enchant, upChoice, takeBack;
    UnitTag closeEnhance;
    Deed fedDeed, enhanceLevel30Deed;
    PrevBuyKind evolveCode;

    std::string_view enhanceTitle;
    Color chosenTint;
    std::array<std::string_view, 2> transcendRows;
    std::array<std::string_view, 3> awakenRows;
    std::string_view helpFamily;
    int firstHelpText, firstHelpPicture;

    float resultMiddle, resultNameSize;
    std::string_view rankUpAnimation;
};

const ForgeTraits& forgeTraitsOf(UnitKind kind);

/// A servant on the move, `feetDrop` below the point, or an artifact's icon on it.
Node& addUnitFigure(Ui ui, UnitKind kind, int id, Vec2 at, float feetDrop = 50);

/// The large badge of a grade.
std::string gradePicture(UnitGrade grade);

}  // namespace kestrune::lobby
