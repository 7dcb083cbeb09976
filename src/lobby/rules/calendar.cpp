/*
 * Turns a server time into the plain integers that the lobby stores and compares, with months and
 * days counted from 1.
 */
#include "lobby/rules/calendar.h"

#include <array>
#include <numeric>

namespace kestrune::lobby {
namespace {

constexpr std::array kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int secondOfDay(const ServerTime& time) {
    return time.hour * kSecondsPerHour + time.minute * 60 + time.second;
}

}  // namespace

// Adds the full months before this one to the day, so 1 March is day 31 + 28 + 1 = 60. A month
// outside 1..12 would read beyond the table.
int sumTimeOf(const ServerTime& time) {
    const int day = std::accumulate(kMonthDays.begin(), kMonthDays.begin() + time.month - 1, time.day);
    return day * kSecondsPerDay + secondOfDay(time);
}

int hourStampOf(const ServerTime& time) {
    return time.year % 100 * 1'000'000 + time.month * 10'000 + time.day * 100 + time.hour;
}

int dateOf(const ServerTime& time) {
    return time.year * 10'000 + time.month * 100 + time.day;
}

// At midnight itself this is a whole day, not 0.
int secondsToMidnight(const ServerTime& time) {
    return kSecondsPerDay - secondOfDay(time);
}

// Days 1 and 4 share group 0, and day 7 alone has group 3.
int weekGroupOf(int weekDay) {
    constexpr std::array kGroups{0, 1, 2, 0, 1, 2, 3};
    return weekDay >= 1 && weekDay <= kDaysPerWeek ? kGroups[weekDay - 1] : 0;
}

}  // namespace kestrune::lobby
