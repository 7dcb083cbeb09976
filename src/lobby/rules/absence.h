#pragma once

#include "app/server/server_time.h"

namespace kestrune::lobby {

/// The latest time that the lobby has seen, as the profile keeps it. A clock set back cannot take it back, and it
/// runs on with the lobby's own seconds.
struct LastVisit {
    int preSumTime = 0;  ///< In the form of `sumTimeOf`; 0 when there was none.
    int dayOfMonth = 0;  ///< Of the last daily or weekly reset.
    /// YYYYMMDD of `preSumTime`, or of a time up to two days before it, as a restored copy's own time may be. A
    /// profile that has not kept it is read as of the present year, or the year before when that lies too far ahead.
    int date = 0;
};

struct Absence {
    int seconds = 0;      ///< Since the latest time; nothing for a time behind it.
    bool newDay = false;  ///< On a date later than that of the latest time.
    bool newWeek = false;
    LastVisit next;  ///< The latest time after this reply.
};

/// A reply at or past the latest time counts the time since and becomes the latest. One behind it by up to two days
/// is a clock set back: it gives nothing, and the latest time stays. One further behind means that the latest time
/// was wrong, or the clock went back very far: it becomes the latest, giving nothing.
Absence absenceSince(LastVisit last, const ServerTime& now);

}  // namespace kestrune::lobby
