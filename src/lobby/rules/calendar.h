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

/// What the profile knows of the last moment in the lobby.
struct LastVisit {
    int preSumTime = 0;  ///< 0 when there was none.
    int dayOfMonth = 0;  ///< Of the last daily reset.
    /// YYYYMMDD of `preSumTime`. A profile that has not kept it, or whose date is not that of `preSumTime`, is read
    /// as of the present year, and tells 29 February from 1 March by the day of its last reset.
    int date = 0;
};

struct Absence {
    int seconds = 0;  ///< Nothing for a time behind the last visit.
    bool newDay = false;
    bool newWeek = false;
    /// The time told lies behind a last visit of a known date, which stays the present: a clock set back gives no
    /// time, and when it is put right again none has passed.
    bool keepsLastVisit = false;
};

Absence absenceSince(LastVisit last, const ServerTime& now);

}  // namespace kestrune::lobby
