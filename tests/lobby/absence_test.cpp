#include "lobby/rules/absence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "lobby/rules/calendar.h"
#include "lobby/rules/timers.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = kSecondsPerHour;
constexpr int kDay = kSecondsPerDay;

ServerTime at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    const chrono::sys_days date{chrono::year{year} / month / day};
    const int weekDay = static_cast<int>(chrono::weekday{date}.iso_encoding());
    return {
        .year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second, .weekDay = weekDay};
}

/// What truly passed between two times.
long long secondsBetween(const ServerTime& from, const ServerTime& to) {
    const auto seconds = [](const ServerTime& time) {
        const chrono::sys_days date{chrono::year{time.year} / time.month / time.day};
        return date.time_since_epoch().count() * 86'400LL + time.hour * 3600 + time.minute * 60 + time.second;
    };
    return seconds(to) - seconds(from);
}

LastVisit visitAt(const ServerTime& time, bool dated = true) {
    return {.preSumTime = sumTimeOf(time), .dayOfMonth = time.day, .date = dated ? dateOf(time) : 0};
}

TEST(Absence, CatchesUpTheTimeAwayOnceAndNothingForATimeBehind) {
    const ServerTime wednesday = at(2026, 3, 4, 12);
    const struct {
        const char* name;
        ServerTime left;
        ServerTime back;
        bool dated;
        int caughtUp;
        bool newDay;
        bool newWeek;
    } cases[]{
        {"seconds ahead", wednesday, at(2026, 3, 4, 12, 0, 40), true, 40, false, false},
        {"hours ahead", wednesday, at(2026, 3, 4, 15), true, 3 * kHour, false, false},
        {"days ahead", wednesday, at(2026, 3, 7, 12), true, kDay, true, false},
        {"seconds behind", wednesday, at(2026, 3, 4, 11, 59, 20), true, 0, false, false},
        {"an hour behind", wednesday, at(2026, 3, 4, 11), true, 0, false, false},
        // A date behind the last visit is no new day, but the first day of the server's week turns the week.
        {"ten minutes behind, over midnight", at(2026, 3, 5, 0, 5), at(2026, 3, 4, 23, 55), true, 0, false, false},
        {"a day behind", wednesday, at(2026, 3, 3, 11), true, 0, false, false},
        {"two days behind, to a Monday", wednesday, at(2026, 3, 2, 12), true, 0, false, true},
        {"across midnight", at(2026, 3, 4, 23, 50), at(2026, 3, 5, 0, 20), true, 30 * kMinute, true, false},
        {"a month's end", at(2026, 4, 30, 22), at(2026, 5, 1, 2), true, 4 * kHour, true, false},
        {"into the leap day", at(2028, 2, 28, 20), at(2028, 2, 29, 8), true, 12 * kHour, true, false},
        {"out of the leap day", at(2028, 2, 29, 20), at(2028, 3, 1, 6), true, 10 * kHour, true, false},
        {"over the leap day", at(2028, 2, 28, 20), at(2028, 3, 1, 8), true, kDay, true, false},
        {"New Year", at(2026, 12, 31, 23), at(2027, 1, 1, 1), true, 2 * kHour, true, false},
        {"New Year and a new week", at(2023, 12, 31, 12), at(2024, 1, 2, 12), true, kDay, true, true},
        {"a year away", wednesday, at(2027, 3, 10, 12), true, kDay, true, true},
        {"the same day a month on", at(2026, 2, 4, 12), wednesday, true, kDay, true, true},
        {"the same date a year on", wednesday, at(2027, 3, 4, 12), true, kDay, true, true},
        {"the same date two years on", wednesday, at(2028, 3, 4, 12), true, kDay, true, true},
        {"a clock set back a year", at(2027, 3, 4, 12), wednesday, true, 0, false, false},
        {"a clock set back over New Year", at(2027, 1, 1, 1), at(2026, 12, 31, 23), true, 0, false, false},
        // A profile that has kept no date is read as of the present year, and its days by the day of the month.
        {"undated, hours ahead", wednesday, at(2026, 3, 4, 15), false, 3 * kHour, false, false},
        {"undated, out of the leap day", at(2028, 2, 29, 20), at(2028, 3, 1, 6), false, 10 * kHour, true, false},
        {"undated, an hour behind", wednesday, at(2026, 3, 4, 11), false, 0, false, false},
        {"undated, over New Year", at(2026, 12, 31, 23), at(2027, 1, 1, 1), false, 2 * kHour, true, false},
        {"undated, the same day a month on", at(2026, 2, 4, 12), wednesday, false, kDay, true, true},
    };
    for (const auto& [name, left, back, dated, caughtUp, newDay, newWeek] : cases) {
        SCOPED_TRACE(name);
        const LastVisit last = visitAt(left, dated);
        const Absence absence = absenceSince(last, back);
        EXPECT_EQ(catchUpSeconds(absence.seconds), caughtUp);
        EXPECT_LE(absence.seconds, std::max(secondsBetween(left, back), 0LL));
        EXPECT_EQ(absence.newDay, newDay);
        EXPECT_EQ(absence.newWeek, newWeek);
        const long long behind = -secondsBetween(left, back);
        const bool keepsLastVisit = behind > 0 && behind <= 2 * kDay;
        EXPECT_EQ(absence.next.preSumTime, keepsLastVisit ? last.preSumTime : sumTimeOf(back));
        EXPECT_EQ(absence.next.dayOfMonth, newDay || newWeek ? back.day : left.day);

        const Absence again = absenceSince(absence.next, back);
        EXPECT_EQ(again.seconds, 0);
        EXPECT_FALSE(again.newDay);
        EXPECT_FALSE(again.newWeek);
    }
    const Absence first = absenceSince({}, at(2026, 3, 4, 12));
    EXPECT_EQ(first.seconds, 0);
    EXPECT_TRUE(first.newDay);
    // A kept date that is not that of the saved time, as after a restored copy, tells no year.
    const Absence restored = absenceSince({sumTimeOf(wednesday), 4, 20'260'305}, at(2026, 3, 4, 15));
    EXPECT_EQ(restored.seconds, 3 * kHour);
}

/// One told time after another: what each catches up and whether it turns a day.
struct Told {
    ServerTime time;
    int caughtUp;
    bool newDay;
};

TEST(Absence, EachDateTurnsOnceAndATimeAheadStopsTheClockNoLongerThanTwoDays) {
    const ServerTime left = at(2026, 3, 4, 12);
    // The true times that follow a time told ahead by a day, which gave a day: nothing comes until noon on the 5th.
    const std::vector<Told> trueTimes{{at(2026, 3, 4, 18), 0, false},
                                      {at(2026, 3, 5, 3), 0, false},
                                      {at(2026, 3, 5, 13), kHour, false},
                                      {at(2026, 3, 6, 0, 10), 11 * kHour + 10 * kMinute, true},
                                      {at(2026, 3, 6, 0, 30), 20 * kMinute, false}};
    const auto after = [&](Told ahead) {
        std::vector<Told> told{ahead};
        told.insert(told.end(), trueTimes.begin(), trueTimes.end());
        return told;
    };
    // The true times after a time told more than two days ahead: the first is the latest time, and all goes on.
    const std::vector<Told> trueTimesAfterFar{
        {at(2026, 3, 4, 18), 0, false}, {at(2026, 3, 5, 3), 9 * kHour, true}, {at(2026, 3, 5, 13), 10 * kHour, false}};
    const auto afterFar = [&](std::vector<Told> told) {
        told.insert(told.end(), trueTimesAfterFar.begin(), trueTimesAfterFar.end());
        return told;
    };
    const struct {
        const char* name;
        ServerTime left;
        bool dated;
        /// At the last reply all the time that passed since the first visit has been counted, no more and no less.
        bool countsAll;
        std::vector<Told> told;
    } cases[]{
        {"ten minutes back over midnight and right",
         at(2026, 3, 5, 0, 5),
         true,
         true,
         {{at(2026, 3, 4, 23, 55), 0, false}, {at(2026, 3, 5, 0, 10), 5 * kMinute, false}}},
        {"hours back over midnight and right",
         at(2026, 3, 5, 0, 5),
         true,
         true,
         {{at(2026, 3, 4, 20), 0, false}, {at(2026, 3, 5, 1), 55 * kMinute, false}}},
        {"a day back and right, then the next day",
         at(2026, 3, 5, 0, 5),
         true,
         true,
         {{at(2026, 3, 4, 0, 5), 0, false},
          {at(2026, 3, 5, 0, 20), 15 * kMinute, false},
          {at(2026, 3, 6, 0, 1), 23 * kHour + 41 * kMinute, true}}},
        {"a month, a year and two years on, the same date",
         left,
         true,
         false,
         {{at(2026, 4, 4, 12), kDay, true},
          {at(2027, 4, 4, 12), kDay, true},
          {at(2029, 4, 4, 12), kDay, true},
          {at(2029, 4, 4, 13), kHour, false}}},
        {"a day ahead", left, true, true, after({at(2026, 3, 5, 12), kDay, true})},
        // What lies ahead past a day is not given: the clock stops until the time told.
        {"a day and a quarter ahead",
         left,
         true,
         false,
         {{at(2026, 3, 5, 18), kDay, true},
          {at(2026, 3, 4, 18), 0, false},
          {at(2026, 3, 5, 13), 0, false},
          {at(2026, 3, 5, 20), 2 * kHour, false},
          {at(2026, 3, 6, 0, 10), 4 * kHour + 10 * kMinute, true}}},
        {"two days ahead, the longest stop",
         left,
         true,
         false,
         {{at(2026, 3, 6, 12), kDay, true},
          {at(2026, 3, 4, 13), 0, false},
          {at(2026, 3, 6, 11), 0, false},
          {at(2026, 3, 6, 13), kHour, false},
          {at(2026, 3, 7, 0, 10), 11 * kHour + 10 * kMinute, true}}},
        // Past two days behind the latest time, the clock was wrong, and the reply is the latest time: its date may
        // turn once more.
        {"two days and an hour ahead",
         left,
         true,
         false,
         {{at(2026, 3, 6, 13), kDay, true},
          {at(2026, 3, 4, 12, 30), 0, false},
          {at(2026, 3, 4, 13, 30), kHour, false},
          {at(2026, 3, 5, 0, 10), 10 * kHour + 40 * kMinute, true},
          {at(2026, 3, 6, 13, 30), kDay, true}}},
        {"a year ahead", left, true, false, afterFar({{at(2027, 3, 4, 12, 30), kDay, true}})},
        {"year 9999", left, true, false, afterFar({{at(9999, 12, 31, 23, 59, 59), kDay, true}})},
        {"year 9999 twice", left, true, false,
         afterFar({{at(9999, 12, 31, 23, 59, 59), kDay, true}, {at(9999, 12, 31, 23, 59, 59), 0, false}})},
        {"year 9999 after days away, then days of play",
         left,
         true,
         false,
         {{at(2026, 3, 7, 12), kDay, true},
          {at(9999, 12, 31, 23, 59, 59), kDay, true},
          {at(2026, 3, 7, 18), 0, false},
          {at(2026, 3, 8, 12), 18 * kHour, true},
          {at(2026, 3, 9, 12), kDay, true}}},
        {"undated, a day ahead", left, false, true, after({at(2026, 3, 5, 12), kDay, true})},
        {"undated, year 9999", left, false, false, afterFar({{at(9999, 12, 31, 23, 59, 59), kDay, true}})},
        // Without its year the last visit is read in the year told, where it lies half an hour before.
        {"undated, a year ahead", left, false, false, afterFar({{at(2027, 3, 4, 12, 30), 30 * kMinute, false}})},
    };
    for (const auto& [name, left, dated, countsAll, told] : cases) {
        SCOPED_TRACE(name);
        LastVisit visit = visitAt(left, dated);
        std::set<int> daysTurned{dateOf(left)};
        long long counted = 0;
        for (const auto& [time, caughtUp, newDay] : told) {
            SCOPED_TRACE(testing::Message() << dateOf(time) << " " << time.hour << ":" << time.minute);
            const Absence absence = absenceSince(visit, time);
            EXPECT_EQ(catchUpSeconds(absence.seconds), caughtUp);
            counted += catchUpSeconds(absence.seconds);
            EXPECT_EQ(absence.newDay, newDay);
            visit = absence.next;

            const Absence again = absenceSince(visit, time);
            EXPECT_EQ(again.seconds, 0);
            EXPECT_FALSE(again.newDay);
        }
        EXPECT_EQ(counted == secondsBetween(left, told.back().time), countsAll) << counted;
    }
}

TEST(Absence, AClockSetBackAndPutRightGivesOnlyTheTimePlayed) {
    const ServerTime left = at(2026, 3, 4, 12);
    LastVisit visit = visitAt(left);

    // 25 hours back: yesterday's date has no reset again, and no time comes of it.
    const Absence back = absenceSince(visit, at(2026, 3, 3, 11));
    EXPECT_EQ(back.seconds, 0);
    EXPECT_FALSE(back.newDay);
    EXPECT_EQ(back.next.preSumTime, visit.preSumTime);
    visit = back.next;
    visit.preSumTime += kHour;  // An hour in the lobby, which its clock has counted.

    // Put right an hour and five minutes on: only the five minutes are new, and today has had its reset.
    const Absence right = absenceSince(visit, at(2026, 3, 4, 13, 5));
    EXPECT_EQ(right.seconds, 5 * kMinute);
    EXPECT_FALSE(right.newDay);
    EXPECT_FALSE(right.newWeek);
}

}  // namespace
}  // namespace kestrune::lobby
