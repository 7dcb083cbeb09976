#pragma once

#include "lobby/rules/calendar.h"

namespace kestrune::lobby {

/// How the kinds of an event follow each other. Event days count the days on which the game was played, from 1.
struct EventCycle {
    int days;
    int kinds;

    /// 1..`kinds`.
    constexpr int kindOn(int eventDay) const { return placeOf(eventDay) / days + 1; }
    constexpr bool endsWith(int eventDay) const { return daysAfter(eventDay) == 0; }
    constexpr int secondsLeft(int eventDay, int secondsToMidnight) const {
        return secondsToMidnight + daysAfter(eventDay) * kSecondsPerDay;
    }

private:
    constexpr int placeOf(int eventDay) const {
        const int round = days * kinds;
        return (eventDay % round - 1 + round) % round;
    }
    constexpr int daysAfter(int eventDay) const { return days - 1 - placeOf(eventDay) % days; }
};

inline constexpr EventCycle kTwoDayCycle{.days = 2, .kinds = 12};
inline constexpr EventCycle kThreeDayCycle{.days = 3, .kinds = 9};

}  // namespace kestrune::lobby
