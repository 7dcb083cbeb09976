#include "lobby/rules/absence.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/numbers.h"
#include "lobby/rules/calendar.h"
#include "lobby/rules/timers.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;

constexpr int kLeapDayOfMonth = 29;
constexpr int kLeapDayNumber = 31 + kLeapDayOfMonth;
constexpr int kDaysPerYear = 365;
constexpr int kShortestMonth = 28;
constexpr int kMonday = 1;
constexpr int kYearlessDates = 10'000;

/// A moment that knows its year.
struct Moment {
    chrono::sys_days day;
    int secondOfDay = 0;

    std::int64_t seconds() const { return std::int64_t{day.time_since_epoch().count()} * kSecondsPerDay + secondOfDay; }
    /// `seconds` is a day at most.
    Moment after(int seconds) const {
        const int total = secondOfDay + seconds;
        return {day + chrono::days(total / kSecondsPerDay), total % kSecondsPerDay};
    }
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

/// The day of a date kept as YYYYMMDD, or as MMDD of `year`, in which 29 February may stand for 1 March.
std::optional<chrono::sys_days> dayOf(int date, chrono::year year) {
    const bool yearless = date < kYearlessDates;
    const chrono::month month(date / 100 % 100);
    const chrono::day day(date % 100);
    if (date <= 0 || !month.ok() || !day.ok()) return std::nullopt;
    const chrono::year_month_day kept{yearless ? year : chrono::year{std::min(date / 10'000, 9999)}, month, day};
    if (!yearless && !kept.ok()) return std::nullopt;
    return chrono::sys_days{kept.year() / month / 1} + chrono::days(static_cast<unsigned>(day) - 1);
}

bool hasVisit(const LastVisit& last) {
    return last.preSumTime >= 1 && last.preSumTime < (kDaysPerYear + 2) * kSecondsPerDay;
}

/// The date that the profile kept beside the last visit, when it is one and is that of the visit's day.
std::optional<chrono::sys_days> keptDay(const LastVisit& last) {
    if (last.date < kYearlessDates) return std::nullopt;
    const ServerTime asKept{.month = last.date / 100 % 100, .day = last.date % 100};
    if (sumTimeOf(asKept) / kSecondsPerDay != last.preSumTime / kSecondsPerDay) return std::nullopt;
    return dayOf(last.date, {});
}

/// A visit without its date was in `year`, on the day that the day of its last reset tells.
chrono::sys_days dayInYear(const LastVisit& last, chrono::year year) {
    const int dayNumber = last.preSumTime / kSecondsPerDay;
    const bool afterFebruary =
        dayNumber > kLeapDayNumber || (dayNumber == kLeapDayNumber && last.dayOfMonth != kLeapDayOfMonth);
    const int leapDay = year.is_leap() && afterFebruary ? 1 : 0;
    return chrono::sys_days{year / 1 / 1} + chrono::days(dayNumber - 1 + leapDay);
}

/// An `Advance` as read against the present year.
struct Owed {
    std::optional<Moment> counted;  ///< While the day given is not yet waited out.
    bool yearless = false;
    chrono::sys_days ahead;
};

std::optional<Owed> owedOf(const Advance& advance, chrono::year year) {
    const std::optional<chrono::sys_days> ahead =
        advance.aheadDate >= kYearlessDates ? dayOf(advance.aheadDate, year) : std::nullopt;
    if (!ahead) return std::nullopt;
    Owed owed{.ahead = *ahead};
    if (const std::optional<chrono::sys_days> day = dayOf(advance.countedDate, year)) {
        owed.counted = Moment{*day, std::clamp(advance.countedTime, 0, kSecondsPerDay - 1)};
        owed.yearless = advance.countedDate < kYearlessDates;
    }
    return owed;
}

Advance advanceOf(const Moment& counted, bool yearless, chrono::sys_days ahead) {
    const int date = dateOf(counted.day);
    return {.countedDate = yearless ? date % kYearlessDates : date,
            .countedTime = counted.secondOfDay,
            .aheadDate = dateOf(ahead)};
}

/// What the time told ahead leaves once it has been waited out: its day, which was given.
Advance dayGivenAhead(chrono::sys_days ahead) {
    return {.aheadDate = dateOf(ahead)};
}

/// How one reply counts, before the week is told.
struct Count {
    std::int64_t seconds = 0;
    bool newDay = false;
    std::optional<Moment> from;  ///< Where the days are counted from; none for a first visit.
    LastVisit next;
};

/// Without its date the visit is read as of the present year, and its day by the day of the month alone.
Count sinceUndated(const LastVisit& last, bool otherDay, const Moment& present, const LastVisit& told) {
    const Moment then{dayInYear(last, chrono::year_month_day{present.day}.year()), last.preSumTime % kSecondsPerDay};
    const std::int64_t away = secondsFrom(then, present);
    const std::int64_t days = daysFrom(then, present);
    // A month or more away on the same day of the month is a new day too, but the same date a year on looks alike.
    const bool sameDate = dateOf(then.day) % kYearlessDates == dateOf(present.day) % kYearlessDates;
    Count count{
        .seconds = away, .newDay = otherDay || (days >= kShortestMonth && !sameDate), .from = then, .next = told};
    // The year is only guessed, so what was counted is kept without one, and a later reply of an earlier year counts
    // from there.
    if (away > 0) count.next.advance = advanceOf(then.after(catchUpSeconds(clampToInt(away))), true, present.day);
    return count;
}

/// A reply at or past the last visit.
Count onward(const Moment& visit, const std::optional<Owed>& owed, const Moment& present, const LastVisit& told) {
    const std::int64_t away = secondsFrom(visit, present);
    const int given = catchUpSeconds(clampToInt(away));
    const bool dayGiven = owed && !owed->counted && present.day == owed->ahead;
    Count count{.seconds = away, .newDay = present.day > visit.day && !dayGiven, .from = visit, .next = told};
    if (owed && owed->counted) {
        // The clock told ahead runs on, and so does what it has given.
        const Moment counted = owed->counted->after(given);
        if (counted.seconds() < present.seconds()) count.next.advance = advanceOf(counted, owed->yearless, owed->ahead);
    } else if (away > kSecondsPerDay) {
        Moment counted = visit.after(kSecondsPerDay);
        // Nor does waiting out this day give again the day of an earlier time told ahead.
        if (owed && owed->ahead < present.day) {
            const Moment afterThatDay{owed->ahead + chrono::days(1), 0};
            if (afterThatDay.seconds() > counted.seconds()) counted = afterThatDay;
        }
        count.next.advance = advanceOf(counted, false, present.day);
    } else if (owed && owed->ahead >= present.day) {
        count.next.advance = dayGivenAhead(owed->ahead);
    }
    return count;
}

/// Whether a reply behind the time told ahead lies past what it gave. On the day told ahead, only a step that the
/// clock may have made since counts, not a time told ahead once more.
bool repays(const Owed& owed, const Moment& present) {
    if (!owed.counted || present.seconds() <= owed.counted->seconds()) return false;
    return present.day < owed.ahead ||
           (present.day == owed.ahead && secondsFrom(*owed.counted, present) <= kSecondsPerDay);
}

Count repaying(const LastVisit& last, const Moment& visit, const Owed& owed, const Moment& present,
               const LastVisit& told) {
    const Moment& counted = *owed.counted;
    Count count{.seconds = secondsFrom(counted, present),
                .newDay = counted.day < present.day && present.day < owed.ahead,
                .from = counted,
                .next = last};
    if (visit.day == owed.ahead) {
        // The time told ahead was the clock's error: this reply is the last visit again, and only its day stays.
        count.next = told;
        count.next.advance = dayGivenAhead(owed.ahead);
    } else {
        // The clock told ahead has run over midnight, so the last visit stays to keep the days it turned.
        count.next.advance = advanceOf(present, false, owed.ahead);
    }
    return count;
}

Count sinceDated(const LastVisit& last, chrono::sys_days day, const Moment& present, const LastVisit& told) {
    const Moment visit{day, last.preSumTime % kSecondsPerDay};
    const std::optional<Owed> owed = owedOf(last.advance, chrono::year_month_day{present.day}.year());
    if (present.seconds() >= visit.seconds()) return onward(visit, owed, present, told);
    if (owed && repays(*owed, present)) return repaying(last, visit, *owed, present, told);
    // A clock set back gives nothing, and the last visit stays the present.
    return {.next = last};
}

}  // namespace

Absence absenceSince(LastVisit last, const ServerTime& now) {
    const Moment present = momentOf(now);
    const bool otherDay = now.day != last.dayOfMonth;
    const LastVisit told{.preSumTime = sumTimeOf(now), .dayOfMonth = last.dayOfMonth, .date = dateOf(now)};
    const std::optional<chrono::sys_days> day = hasVisit(last) ? keptDay(last) : std::nullopt;
    Count count = !hasVisit(last) ? Count{.newDay = otherDay, .next = told}
                  : day           ? sinceDated(last, *day, present, told)
                                  : sinceUndated(last, otherDay, present, told);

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
