#pragma once

#include "lobby/panels/menu_commands.h"
#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kAdventureMap{"AdventureMapCallback"};

enum class AdventureTag {
    PreviousChapter = 1,
    NextChapter = 2,
    LowerDifficulty = 11,
    HigherDifficulty = 12,
    Refresh = 100,
    Close = 444,
    OpenStageList = 999,
    Start = 1000,
    FirstStage = 1001,  ///< Five of them.
    ClaimBox = 2000,
    FirstBox = 2001,  ///< Three of them.
};

inline constexpr Dispatcher kMap{"MapCallback"};

enum class MapTag {
    FirstDungeon = 11,  ///< Five of them.
    WeeklyDungeon = 21,
    ShowInfo = 110,
    FirstDifficulty = 200,  ///< Four for each of the five dungeons.
    FirstWeeklyDifficulty = 300,
    Close = 444,
    Enter = 1000,
    Sweep = 1001,
    ClosePopup = 4444,
    CloseStagePopup = 4445,
    CloseStageList = 4446,
};

/// The tag of an entrance 0..5 of the world map, and that of its first difficulty.
constexpr MapTag entranceTag(int entrance) {
    return entrance == kWeeklyEntrance ? MapTag::WeeklyDungeon : tagAt(MapTag::FirstDungeon, entrance);
}
constexpr MapTag firstDifficultyTag(int entrance) {
    if (entrance == kWeeklyEntrance) return MapTag::FirstWeeklyDifficulty;
    return tagAt(MapTag::FirstDifficulty, entrance * kDifficultyCount);
}

/// Whether the tag is one of the `count` that begin with `first`.
template <class Tag>
constexpr bool isInRow(Tag tag, Tag first, int count) {
    return tag >= first && tag < tagAt(first, count);
}

}  // namespace kestrune::lobby
