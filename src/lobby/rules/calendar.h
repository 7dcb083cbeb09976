#pragma once

#include "app/server/server_time.h"

namespace kestrune::lobby {

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int kDaysPerWeek = 7;

/// The form in which the profile keeps a time: seconds since the year began, plus a day. It knows no year and no leap
/// day, so 29 February and 1 March look alike.
int sumTimeOf(const ServerTime& time);
/// YYMMDDHH.
int hourStampOf(const ServerTime& time);
/// YYYYMMDD, which the profile keeps beside a time of `sumTimeOf`'s form.
int dateOf(const ServerTime& time);
int secondsToMidnight(const ServerTime& time);
/// Which weekly dungeon 0..3 is open on a day of the week.
int weekGroupOf(int weekDay);

}  // namespace kestrune::lobby
