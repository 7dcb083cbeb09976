#pragma once

#include "lobby/panels/menu_commands.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kKnight{"KnightCallback"};

enum class KnightTag {
    // These are followed by one tag for each further kind of hero.
    OpenHero = 0,
    UnlockWithSouls = 100,
    Choose = 200,
    ShowUnlockBubble = 420,
    HideUnlockBubble = 440,
    UnlockByTrial = 460,
    // And these for each further party slot.
    Place = 1000,
    Remove = 1100,

    PreviousHero = 98,
    NextHero = 99,
    StarHelp = 900,
    TierHelp = 901,
    AttackTrack = 2000,
    DefenseTrack = 2001,
    Upgrade = 2003,  ///< Whatever the open page sells.
    RaiseLevel = 2101,
    RaiseStar = 2102,
    RaiseTier = 2103,
    TrackPage = 2108,
    StarPage = 2109,
    TierPage = 2110,
    OpenElement = 2111,
    OpenTables = 2112,
    OpenStory = 2114,
    SkillTab = 2120,
    AbilityTab = 2121,
    RaiseHonor = 2301,
    CloseBox = 4441,  ///< The element's or the tables'.
    ClosePanel = 4444,
    CloseStory = 4445,
    ClosePromotion = 4446,
};

}  // namespace kestrune::lobby
