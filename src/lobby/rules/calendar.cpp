#include "lobby/rules/calendar.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <optional>

#include "engine/core/numbers.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;

constexpr std::array kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kLeapDayOfMonth = 29;
constexpr int kLeapDayNumber = 31 + kLeapDayOfMonth;
constexpr int kDaysPerYear = 365;
constexpr int kShortestMonth = 28;

int secondOfDay(const ServerTime& time) {
    return time.hour * kSecondsPerHour + time.minute * 60 + time.second;
}

/// A moment that knows its year.
struct Moment {
    chrono::year_month_day date;
    int secondOfDay = 0;

    std::int64_t day() const { return chrono::sys_days{date}.time_since_epoch().count(); }
    std::int64_t seconds() const { return day() * kSecondsPerDay + secondOfDay; }
};

Moment momentOf(const ServerTime& time) {
    return {chrono::year{time.year} / time.month / time.day, secondOfDay(time)};
}

/// The date that the profile kept beside the last visit, when it is one and is that of the visit's day.
std::optional<chrono::year_month_day> keptDate(LastVisit last) {
    if (last.date <= 0) return std::nullopt;
    const int year = last.date / 10'000;
    const int month = last.date / 100 % 100;
    const int day = last.date % 100;
    const chrono::year_month_day date{chrono::year{std::min(year, 9999)}, chrono::month(month), chrono::day(day)};
    const ServerTime asKept{.year = year, .month = month, .day = day};
    if (!date.ok() || sumTimeOf(asKept) / kSecondsPerDay != last.preSumTime / kSecondsPerDay) return std::nullopt;
    return date;
}

/// A visit without its date was in `year`, on the day that the day of its last reset tells.
chrono::year_month_day dateInYear(LastVisit last, chrono::year year) {
    const int dayNumber = last.preSumTime / kSecondsPerDay;
    const bool afterFebruary =
        dayNumber > kLeapDayNumber || (dayNumber == kLeapDayNumber && last.dayOfMonth != kLeapDayOfMonth);
    const int leapDay = year.is_leap() && afterFebruary ? 1 : 0;
    return chrono::sys_days{year / 1 / 1} + chrono::days(dayNumber - 1 + leapDay);
}

}  // namespace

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

    const std::optional<chrono::year_month_day> date = keptDate(last);
    const Moment present = momentOf(now);
    const Moment then{date.value_or(dateInYear(last, present.date.year())), last.preSumTime % kSecondsPerDay};
    const std::int64_t away = present.seconds() - then.seconds();
    const int days = clampToInt(present.day() - then.day());

    // A month or more away on the same day of the month is a new day too, but the same date a year on is not.
    const bool sameDate = present.date.month() == then.date.month() && present.date.day() == then.date.day();
    const bool newDay = otherDay || (days >= kShortestMonth && !sameDate);
    return {.seconds = clampToInt(std::max<std::int64_t>(away, 0)),
            .newDay = newDay,
            .newWeek = newDay && (now.weekDay == 1 || days >= now.weekDay),
            .keepsLastVisit = away < 0 && date.has_value()};
}

}  // namespace kestrune::lobby
