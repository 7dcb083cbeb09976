#pragma once

#include <optional>

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kServantCallback{"ServantCallback"};
inline constexpr Dispatcher kArtifactCallback{"ArtifactCallback"};
inline constexpr Dispatcher kServantChoice{"ServantChoiceCallback"};
inline constexpr Dispatcher kArtifactChoice{"ArtifactChoiceCallback"};
inline constexpr Dispatcher kServantEnchant{"ServantEnchantCallback"};
inline constexpr Dispatcher kServantUpChoice{"ServantUpChoiceCallback"};
/// A worn artifact's picture. Its tag is the place 0..2.
inline constexpr Dispatcher kTakeOffArtifact{"takeOffArtifact"};

/// In the order of their tabs.
enum class UnitPage { Party, Evolve, Transcend, Awaken };

/// The tags of both unit screens. Those that begin with a kind mean something else on the other screen.
enum class UnitTag {
    PartyPage = 10,
    EvolvePage = 11,
    TranscendPage = 12,
    AwakenPage = 13,
    Dismantle = 40,
    ToggleLock = 41,
    ServantLeaves = 44,
    ServantLevelUp = 80,
    ServantOpenStats = 90,
    ServantCloseStats = 99,
    ArtifactOpenStats = 80,
    ArtifactCloseStats = 89,
    ArtifactLevelUp = 90,  ///< Plus the place 0..2.
    OpenEnhance = 100,     ///< Plus the place.
    Enhance = 150,
    Evolve = 200,
    Help = 201,  ///< Plus the fusion.
    Transcend = 400,
    Awaken = 410,
    OpenSummon = 900,
    ClaimSixMileage = 901,
    ClaimSingleMileage = 902,
    Select = 1000,             ///< Plus the slot.
    ArtifactOpenPlace = 3000,  ///< Plus the place 1 or 2.
    ServantCloseSummon = 4444,
    ArtifactCloseEnhance = 4444,
    ServantCloseEnhance = 4445,
    CloseSummonResult = 4446,
    CloseEvolveResult = 4447,
    CloseRankUpResult = 4448,
    Member = 5001,      ///< Plus the member 0..2.
    SummonOdds = 6000,  ///< Plus the card.
};

/// The tag's place in the row of `count` that begins with `first`, if it is one of them.
constexpr std::optional<int> placeIn(UnitTag tag, UnitTag first, int count) {
    const int place = static_cast<int>(tag) - static_cast<int>(first);
    return place >= 0 && place < count ? std::optional(place) : std::nullopt;
}

}  // namespace kestrune::lobby
