#include "lobby/rules/absence.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/numbers.h"
#include "lobby/rules/calendar.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;

constexpr int kSetBackDays = 2;
constexpr int kLongestSetBack = kSetBackDays * kSecondsPerDay;
constexpr int kLeapDayOfMonth = 29;
constexpr int kLeapDayNumber = 31 + kLeapDayOfMonth;
constexpr int kDaysPerYear = 365;
constexpr int kMonday = 1;
constexpr int kFirstFullDate = 10'000;
constexpr int kLastYear = 9999;

/// A moment that knows its year.
struct Moment {
    chrono::sys_days day;
    int secondOfDay = 0;

    std::int64_t seconds() const { return std::int64_t{day.time_since_epoch().count()} * kSecondsPerDay + secondOfDay; }
};

std::int64_t secondsFrom(const Moment& from, const Moment& to) {
    return to.seconds() - from.seconds();
}

std::int64_t daysFrom(const Moment& from, const Moment& to) {
    return (to.day - from.day).count();
}

Moment momentOf(const ServerTime& time) {
    return {chrono::sys_days{chrono::year{time.year} / time.month / time.day}, sumTimeOf(time) % kSecondsPerDay};
}

int dateOf(chrono::sys_days day) {
    const chrono::year_month_day date{day};
    return static_cast<int>(date.year()) * 10'000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

int dayOfMonthOf(chrono::sys_days day) {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{day}.day()));
}

/// The day of the year as `sumTimeOf` counts it, which knows no leap day.
int dayNumberOf(chrono::sys_days day) {
    const chrono::year_month_day date{day};
    const ServerTime time{.month = static_cast<int>(static_cast<unsigned>(date.month())),
                          .day = static_cast<int>(static_cast<unsigned>(date.day()))};
    return sumTimeOf(time) / kSecondsPerDay;
}

/// The day of a date kept as YYYYMMDD.
std::optional<chrono::sys_days> dayOf(int date) {
    if (date < kFirstFullDate) return std::nullopt;
    const chrono::year_month_day kept{chrono::year{std::min(date / 10'000, kLastYear)}, chrono::month(date / 100 % 100),
                                      chrono::day(date % 100)};
    if (!kept.ok()) return std::nullopt;
    return chrono::sys_days{kept};
}

bool hasVisit(const LastVisit& last) {
    return last.preSumTime >= 1 && last.preSumTime < (kDaysPerYear + 2) * kSecondsPerDay;
}

/// The day of the latest time: the kept date, or else one of the days after it, up to a clock set back, whose day of
/// the year is the latest time's. Of 29 February and 1 March, which look alike, the day of the last reset tells.
std::optional<chrono::sys_days> keptDay(const LastVisit& last) {
    const std::optional<chrono::sys_days> kept = dayOf(last.date);
    const int dayNumber = last.preSumTime / kSecondsPerDay;
    if (!kept || dayNumberOf(*kept) == dayNumber) return kept;
    std::optional<chrono::sys_days> found;
    for (int later = 1; later <= kSetBackDays; ++later) {
        const chrono::sys_days day = *kept + chrono::days(later);
        if (dayNumberOf(day) != dayNumber) continue;
        if (!found || (dayOfMonthOf(*found) != last.dayOfMonth && dayOfMonthOf(day) == last.dayOfMonth)) found = day;
    }
    return found;
}

/// A visit without its date was in `year`, on the day that the day of its last reset tells.
chrono::sys_days dayInYear(const LastVisit& last, chrono::year year) {
    const int dayNumber = last.preSumTime / kSecondsPerDay;
    const bool afterFebruary =
        dayNumber > kLeapDayNumber || (dayNumber == kLeapDayNumber && last.dayOfMonth != kLeapDayOfMonth);
    const int leapDay = year.is_leap() && afterFebruary ? 1 : 0;
    return chrono::sys_days{year / 1 / 1} + chrono::days(dayNumber - 1 + leapDay);
}

/// A visit without its date was in the present year, unless that lies further ahead than a clock is set back: then
/// in the year before, as on a return over New Year.
Moment undatedVisit(const LastVisit& last, const Moment& present) {
    const chrono::year year = chrono::year_month_day{present.day}.year();
    const Moment inYear{dayInYear(last, year), last.preSumTime % kSecondsPerDay};
    if (secondsFrom(present, inYear) <= kLongestSetBack) return inYear;
    return {dayInYear(last, year - chrono::years{1}), inYear.secondOfDay};
}

/// How one reply counts, before the week is told.
struct Count {
    std::int64_t seconds = 0;
    bool newDay = false;
    std::optional<Moment> from;  ///< Where the days are counted from; none for a first visit.
    LastVisit next;
};

Count since(const LastVisit& last, const Moment& latest, const Moment& present, const LastVisit& told) {
    const std::int64_t away = secondsFrom(latest, present);
    if (away >= 0) return {.seconds = away, .newDay = present.day > latest.day, .from = latest, .next = told};
    if (away >= -kLongestSetBack) {
        return {.next = {.preSumTime = last.preSumTime, .dayOfMonth = last.dayOfMonth, .date = dateOf(latest.day)}};
    }
    return {.next = told};
}

}  // namespace

Absence absenceSince(LastVisit last, const ServerTime& now) {
    const Moment present = momentOf(now);
    const bool otherDay = now.day != last.dayOfMonth;
    const LastVisit told{.preSumTime = sumTimeOf(now), .dayOfMonth = last.dayOfMonth, .date = dateOf(now)};
    Count count{.newDay = otherDay, .next = told};
    if (hasVisit(last)) {
        const std::optional<chrono::sys_days> day = keptDay(last);
        const Moment latest = day ? Moment{*day, last.preSumTime % kSecondsPerDay} : undatedVisit(last, present);
        count = since(last, latest, present, told);
    }

    // A day that the profile has not had turns the week on the first day of the server's week, also on a clock set
    // back, and whenever whole days since the last count reach today's place in the week.
    bool newWeek = now.weekDay == kMonday && otherDay;
    if (count.newDay) newWeek = !count.from || now.weekDay == kMonday || daysFrom(*count.from, present) >= now.weekDay;
    count.next.dayOfMonth = count.newDay || newWeek ? now.day : last.dayOfMonth;
    return {.seconds = clampToInt(std::max<std::int64_t>(count.seconds, 0)),
            .newDay = count.newDay,
            .newWeek = newWeek,
            .next = count.next};
}

}  // namespace kestrune::lobby
