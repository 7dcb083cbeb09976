#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kServantCallback{"ServantCallback"};
inline constexpr Dispatcher kArtifactCallback{"ArtifactCallback"};
inline constexpr Dispatcher kServantChoice{"ServantChoiceCallback"};
inline constexpr Dispatcher kArtifactChoice{"ArtifactChoiceCallback"};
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
    ArtifactLevelUp = 90,      ///< Plus the place 0..2.
    OpenEnhance = 100,         ///< Plus the place.
    Select = 1000,             ///< Plus the slot.
    ArtifactOpenPlace = 3000,  ///< Plus the place 1 or 2.
    Member = 5001,             ///< Plus the member 0..2.
};

}  // namespace kestrune::lobby
