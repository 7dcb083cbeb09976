/*
 * Keeps two fixed tables, for servants and for artifacts, of the commands, tags, texts and
 * measures in which enhancing and fusing them differ. Code shared by both kinds asks for a table
 * once and reads its fields, and two helpers pick a unit's figure and a grade's badge.
 */
#include "lobby/panels/forge_traits.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace kestrune::lobby {
namespace {

constexpr ForgeTraits kServants{
    .enchant = kServantEnchant,
    .upChoice = kServantUpChoice,
    .takeBack = {"takeBackServant"},
    .closeEnhance = UnitTag::ServantCloseEnhance,
    .fedDeed = Deed::ServantFed,
    .enhanceLevel30Deed = Deed::ServantAtEnhanceLevel30,
    .evolveCode = PrevBuyKind::EvolveServant,
    .enhanceTitle = "Servant28",
    .chosenTint = kOrange,
    .transcendRows = {"Servant23", "Servant10"},
    .awakenRows = {"Servant105", "Servant24", "Servant106"},
    .helpFamily = "Servant",
    .firstHelpText = 110,
    .firstHelpPicture = 1,
    .resultMiddle = kMiddle,
    .resultNameSize = 20,
    .rankUpAnimation = "MV1",
};

constexpr ForgeTraits kArtifacts{
    .enchant = {"ArtifactEnchantCallback"},
    .upChoice = {"ArtifactUpChoiceCallback"},
    .takeBack = {"takeBackArtifact"},
    .closeEnhance = UnitTag::ArtifactCloseEnhance,
    .fedDeed = Deed::ArtifactFed,
    .enhanceLevel30Deed = Deed::ArtifactAtEnhanceLevel30,
    .evolveCode = PrevBuyKind::EvolveArtifact,
    .enhanceTitle = "Artefact5",
    .chosenTint = {255, 150, 150},
    .transcendRows = {"Artefact10", "Artefact12"},
    .awakenRows = {"Artefact13", "Artefact11", "Artefact14"},
    .helpFamily = "Artefact",
    .firstHelpText = 20,
    .firstHelpPicture = 4,
    .resultMiddle = kPopupMiddle,
    .resultNameSize = 25,
    .rankUpAnimation = "MV2",
};

}  // namespace

// Both tables are constants that live as long as the program, so the reference may be kept.
const ForgeTraits& forgeTraitsOf(UnitKind kind) {
    return kind == UnitKind::Servant ? kServants : kArtifacts;
}

Node& addUnitFigure(Ui ui, UnitKind kind, int id, Vec2 at, float feetDrop) {
    // The number is padded to three digits, so artifact 7 is IT_007.png.
    if (kind == UnitKind::Artifact) return ui.image(fmt::format("IT_{:03}.png", id), at);
    return ui.skeleton(servantSkeleton(id), at - Vec2{0, feetDrop}).playing("MV");
}

std::string gradePicture(UnitGrade grade) {
    // The grade's row picks a letter of the string: row 0 gives Common_ClassC_L.png and row 3
    // Common_ClassS_L.png. A row above 3 has no letter.
    return fmt::format("Common_Class{}_L.png", "CBAS"[rowOf(grade)]);
}

}  // namespace kestrune::lobby
