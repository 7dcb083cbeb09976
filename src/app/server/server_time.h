#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace kestrune {

class Answer;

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

/// How much of the time a reader needs: the lobby counts the seconds, the title's version check only shows the minute.
enum class TimeReading { ToTheSecond, ToTheMinute };

/// Nothing for JSON that is no object, has a member of the wrong type, or whose time is garbled as far as `reading`
/// goes. What lies beyond is not read, and the fields of it stay 0.
std::optional<ServerTime> serverTimeOf(const Json::Value& reply, TimeReading reading = TimeReading::ToTheSecond);
/// The time that an answer to "TimeVerData" carries, as far as its reader's rule needed it.
ServerTime readServerTime(const Answer& answer, TimeReading reading = TimeReading::ToTheSecond);

}  // namespace kestrune
