#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// The game server's answer to "serverTime.php".
struct ServerTime {
    std::string text;  ///< "YYYY-MM-DD HH:MM:SS"
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int version = 0;  ///< The newest version of the game.
    int weekDay = 0;  ///< 1..7, from Monday.
};

/// Nothing for a reply that is no JSON object, has a member of the wrong type, or whose time is garbled.
std::optional<ServerTime> parseServerTime(std::string_view reply);

}  // namespace kestrune
