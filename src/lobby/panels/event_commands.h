#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kEventCallback{"EventCallback"};
inline constexpr Dispatcher kAttendanceGet{"AttendanceGet"};
inline constexpr Dispatcher kAchvCallback{"AchvCallback"};
inline constexpr Dispatcher kQuestCallback{"QuestCallback"};

enum class EventTag {
    ClaimLevelReward = 1,
    ClaimLoginReward = 2,
    ClaimTwoDayFirst = 11,
    ClaimTwoDaySecond = 21,
    ClaimThreeDayFirst = 31,
    ClaimThreeDaySecond = 41,
    AttendanceTab = 100,
    TwoDayTab = 101,
    ThreeDayTab = 102,
    LevelTab = 103,
    LoginTab = 104,
    // The slides of the home screen's banner.
    OpenLevelRewards = 1000,
    OpenLoginRewards = 1001,
    OpenTwoDayEvent = 1002,
    OpenThreeDayEvent = 1003,
    Close = 4444,
};

enum class AchvTag {
    ClaimDaily = 1,  ///< Plus the row 0..7.
    DailyTab = 1000,
    ClaimAchievement = 1001,  ///< Plus the row 0..7.
    AchievementTab = 2000,
};

enum class QuestTag {
    Start = 1,      ///< Plus the quest 0..23.
    Claim = 101,    ///< Plus the quest 0..23.
    Finish = 3000,  ///< Plus the quest 0..23. Offered by no button.
};

}  // namespace kestrune::lobby
