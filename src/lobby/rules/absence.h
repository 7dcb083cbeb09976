#pragma once

#include "app/server/server_time.h"

namespace kestrune::lobby {

/// What a time told ahead gave and has not yet had back. A reply more than a day past the last visit counts one day
/// and turns one day; it becomes the last visit, and `counted` is the visit before it moved on by that day. A later
/// reply behind the time told counts from `counted`, so that the day given is waited out and no more, and turns only
/// the days before `aheadDate`, whose day was given. Once such a reply has counted, it is the last visit again, and
/// `aheadDate` alone stays until that day is past, so that it does not turn a second time.
struct Advance {
    int countedDate = 0;  ///< YYYYMMDD; MMDD when it came from a visit of unknown year; 0 when nothing is owed.
    int countedTime = 0;  ///< The second of that day.
    int aheadDate = 0;    ///< YYYYMMDD of the time told ahead; 0 when there is none.
};

/// What the profile knows of the last moment in the lobby.
struct LastVisit {
    int preSumTime = 0;  ///< 0 when there was none.
    int dayOfMonth = 0;  ///< Of the last daily or weekly reset.
    /// YYYYMMDD of `preSumTime`. A profile that has not kept it, or whose date is not that of `preSumTime`, is read
    /// as of the present year, and tells 29 February from 1 March by the day of its last reset.
    int date = 0;
    Advance advance;
};

struct Absence {
    int seconds = 0;  ///< Nothing for a time behind the last visit, or for what a time ahead gave before.
    /// A visit of a known date has one when the date is later than that of the last visit, and never for a date
    /// behind it; one without a date has one on another day of the month, or on the same a month or more on.
    bool newDay = false;
    bool newWeek = false;
    LastVisit next;  ///< What to keep of this visit.
};

Absence absenceSince(LastVisit last, const ServerTime& now);

}  // namespace kestrune::lobby
