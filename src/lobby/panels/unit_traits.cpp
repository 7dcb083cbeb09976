/*
 * Keeps one constant record for servants and one for artifacts, and turns ids, stars and skeleton
 * numbers into picture names and text keys. traitsOf hands out a reference to a record that lives
 * as long as the program, so a screen can hold on to it without a copy.
 */
#include "lobby/panels/unit_traits.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune::lobby {
namespace {

constexpr int kLastServantSkeleton = 199;

// The fields must stand in the order in which UnitScreenTraits declares them. A field left out
// still compiles, and is then zero or empty.
constexpr UnitScreenTraits kServants{
    .kind = UnitKind::Servant,
    .places = 1,
    .transcendLevel = 33,
    .callback = kServantCallback,
    .choice = kServantChoice,
    .screen = Screen::Servants,
    .close = MenuTag::CloseServants,
    .levelUp = UnitTag::ServantLevelUp,
    .openStats = UnitTag::ServantOpenStats,
    .closeStats = UnitTag::ServantCloseStats,
    .levelUpDeed = Deed::ServantLevelUp,
    .level30Deed = Deed::ServantAtLevel30,
    .dismantleCode = PrevBuyKind::DismantleServant,
    .dismantleGain = Good::Emeralds,
    .pictureStem = "Servant_Sv",
    .dismantlePicture = "Common_Liberate.png",
    .nameFamily = "ServantName",
    .valueCaption = "Servant5",
    .dismantleCaption = "Servant13",
    .dismantleQuestion = "buyPopUp4",
    .statsTitle = "Servant7",
    .statCaptions = {"Servant8", "Servant9", "Servant10", "Servant11"},
    .elementCaptionX = 307,
    .elementIconX = 278,
    // In the right part of its button: the servants lesson's hand that points at the first servant comes down over
    // the left part.
    .dismantleCaptionX = 58,
};

constexpr UnitScreenTraits kArtifacts{
    .kind = UnitKind::Artifact,
    .places = kArtifactPlaces,
    .transcendLevel = 35,
    .callback = kArtifactCallback,
    .choice = kArtifactChoice,
    .screen = Screen::Artifacts,
    .close = MenuTag::CloseArtifacts,
    .levelUp = UnitTag::ArtifactLevelUp,
    .openStats = UnitTag::ArtifactOpenStats,
    .closeStats = UnitTag::ArtifactCloseStats,
    .levelUpDeed = Deed::ArtifactLevelUp,
    .level30Deed = Deed::ArtifactAtLevel30,
    .dismantleCode = PrevBuyKind::DismantleArtifact,
    .dismantleGain = Good::Sapphires,
    .pictureStem = "OB_It",
    .dismantlePicture = "Common_Dismantle.png",
    .nameFamily = "ArtefactName",
    .valueCaption = "Artefact1",
    .dismantleCaption = "Servant12",
    .dismantleQuestion = "buyPopUp5",
    .statsTitle = "Servant95",
    .statCaptions = {"Servant96", "Servant97", "Servant100", "Servant101"},
    .elementCaptionX = 257,
    .elementIconX = 328,
    .dismantleCaptionX = 44,
};

}  // namespace

// Id 0 is blank for both kinds; id 7 gives "Servant_Sv007.png" or "OB_It007.png".
std::string UnitScreenTraits::picture(int id) const {
    return id == 0 ? "Servant_SvBlank.png" : fmt::format("{}{:03}.png", pictureStem, id);
}

std::string UnitScreenTraits::nameKey(int id) const {
    return fmt::format("{}{}", nameFamily, id);
}

// Whatever is not a servant gets the artifacts' record.
const UnitScreenTraits& traitsOf(UnitKind kind) {
    return kind == UnitKind::Servant ? kServants : kArtifacts;
}

std::string servantSkeleton(ServantId id) {
    const int number = servantSkeletonNumber(id);
    // Numbers outside 1 to 199 have no skeleton; 5 gives "SV_005".
    return number >= 1 && number <= kLastServantSkeleton ? fmt::format("SV_{:03}", number) : "";
}

std::optional<std::string> servantTitle(const TextTable& texts, ServantId id, std::string_view between) {
    const std::string name = numbered("ServantName", servantSkeletonNumber(id));
    // Checked before the lookup, so a servant without a name entry yields no title instead of one
    // with a missing text.
    if (!texts.has(name)) return {};
    return fmt::format("SV.{}{}", between, texts[name]);
}

std::string starPicture(int star, std::string_view stem) {
    // The files count from 01 while stars count from 0, so star 0 gives 01 and star 3 gives 04.
    // The clamp comes before the added 1 and keeps a star out of range on the nearest badge.
    return fmt::format("{}{:02}.png", stem, std::clamp(star, 0, kMaxUnitStar) + 1);
}

}  // namespace kestrune::lobby
