#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kEventCallback{"EventCallback"};

enum class EventTag {
    // The slides of the home screen's banner.
    OpenLevelRewards = 1000,
    OpenLoginRewards = 1001,
    OpenTwoDayEvent = 1002,
    OpenThreeDayEvent = 1003,
};

}  // namespace kestrune::lobby
