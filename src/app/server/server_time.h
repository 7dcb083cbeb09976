#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// The game server's answer to "serverTime.php".
struct ServerTime {
    std::string text;  ///< "YYYY-MM-DD HH:MM:SS"
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int version;  ///< The newest version of the game.
    int weekDay;  ///< 1..7, from Monday.
};

/// Nothing for a reply that is no JSON or whose time is cut short.
std::optional<ServerTime> parseServerTime(std::string_view reply);

}  // namespace kestrune
