#include "lobby/rules/calendar.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kestrune::lobby {
namespace {

constexpr std::array kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2;
constexpr int kLeapDayOfMonth = 29;
constexpr int kLeapDayNumber = 31 + kLeapDayOfMonth;
constexpr int kDaysPerYear = 365;
constexpr int kShortestMonth = 28;

bool isLeap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int secondOfDay(const ServerTime& time) {
    return time.hour * kSecondsPerHour + time.minute * 60 + time.second;
}

/// The last visit on the scale of `sumTimeOf`, had it counted the leap day of `year`.
int trueSumTime(LastVisit last, int year) {
    const int day = last.preSumTime / kSecondsPerDay;
    const bool afterFebruary = day > kLeapDayNumber || (day == kLeapDayNumber && last.dayOfMonth != kLeapDayOfMonth);
    return last.preSumTime + (isLeap(year) && afterFebruary ? kSecondsPerDay : 0);
}

}  // namespace

int sumTimeOf(const ServerTime& time) {
    const int day = std::accumulate(kMonthDays.begin(), kMonthDays.begin() + time.month - 1, time.day);
    return day * kSecondsPerDay + secondOfDay(time);
}

int hourStampOf(const ServerTime& time) {
    return time.year % 100 * 1'000'000 + time.month * 10'000 + time.day * 100 + time.hour;
}

int secondsToMidnight(const ServerTime& time) {
    return kSecondsPerDay - secondOfDay(time);
}

int weekGroupOf(int weekDay) {
    constexpr std::array kGroups{0, 1, 2, 0, 1, 2, 3};
    return weekDay >= 1 && weekDay <= kDaysPerWeek ? kGroups[weekDay - 1] : 0;
}

Absence absenceSince(LastVisit last, const ServerTime& now) {
    const bool otherDay = now.day != last.dayOfMonth;
    if (last.preSumTime < 1 || last.preSumTime >= (kDaysPerYear + 2) * kSecondsPerDay) return {0, otherDay, otherDay};

    int then = trueSumTime(last, now.year);
    int present = sumTimeOf(now) + (isLeap(now.year) && now.month > kFebruary ? kSecondsPerDay : 0);
    // A visit that lies a little ahead is the drift of the lobby's own count; one far ahead was last year.
    if (then - present > kSecondsPerDay) {
        then = trueSumTime(last, now.year - 1);
        present += (kDaysPerYear + isLeap(now.year - 1)) * kSecondsPerDay;
    }
    const int days = present / kSecondsPerDay - then / kSecondsPerDay;
    const bool newDay = otherDay || days >= kShortestMonth;
    return {std::max(present - then, 0), newDay, newDay && (now.weekDay == 1 || days >= now.weekDay)};
}

}  // namespace kestrune::lobby
