#include "lobby/rules/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "lobby/rules/refill.h"
#include "lobby/rules/timers.h"
#include "profile/stats/experience.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;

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

/// The visit that the lobby saves after a time told at `now`, and the day of the reset that it ran.
LastVisit savedAfter(LastVisit last, const Absence& absence, const ServerTime& now) {
    LastVisit saved = absence.keepsLastVisit ? last : LastVisit{.preSumTime = sumTimeOf(now), .date = dateOf(now)};
    saved.dayOfMonth = absence.newDay ? now.day : last.dayOfMonth;
    return saved;
}

LastVisit visitAt(const ServerTime& time, bool dated = true) {
    return {.preSumTime = sumTimeOf(time), .dayOfMonth = time.day, .date = dated ? dateOf(time) : 0};
}

TEST(Calendar, KeepsTheStoredFormsOfATime) {
    const ServerTime time = at(2024, 3, 1, 0);
    EXPECT_EQ(sumTimeOf(time), 5'184'000);
    EXPECT_EQ(hourStampOf(time), 24'030'100);
    EXPECT_EQ(dateOf(time), 20'240'301);
    EXPECT_EQ(secondsToMidnight(time), 86'400);
    EXPECT_EQ(weekGroupOf(6), 2);
    EXPECT_EQ(weekGroupOf(8), 0);
}

TEST(Calendar, CatchesUpTheTimeAwayOnceAndNothingForATimeBehind) {
    constexpr int kHour = kSecondsPerHour;
    constexpr int kDay = kSecondsPerDay;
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
        {"a day behind", wednesday, at(2026, 3, 3, 11), true, 0, true, false},
        {"two days behind, to a Monday", wednesday, at(2026, 3, 2, 12), true, 0, true, true},
        {"across midnight", at(2026, 3, 4, 23, 50), at(2026, 3, 5, 0, 20), true, 30 * 60, true, false},
        {"a month's end", at(2026, 4, 30, 22), at(2026, 5, 1, 2), true, 4 * kHour, true, false},
        {"into the leap day", at(2028, 2, 28, 20), at(2028, 2, 29, 8), true, 12 * kHour, true, false},
        {"out of the leap day", at(2028, 2, 29, 20), at(2028, 3, 1, 6), true, 10 * kHour, true, false},
        {"over the leap day", at(2028, 2, 28, 20), at(2028, 3, 1, 8), true, kDay, true, false},
        {"New Year", at(2026, 12, 31, 23), at(2027, 1, 1, 1), true, 2 * kHour, true, false},
        {"New Year and a new week", at(2023, 12, 31, 12), at(2024, 1, 2, 12), true, kDay, true, true},
        {"a year away", wednesday, at(2027, 3, 10, 12), true, kDay, true, true},
        {"the same date a year on", wednesday, at(2027, 3, 4, 12), true, kDay, false, false},
        {"the same day a month on", at(2026, 2, 4, 12), wednesday, true, kDay, true, true},
        {"a clock set back a year", at(2027, 3, 4, 12), wednesday, true, 0, false, false},
        {"a clock set back over New Year", at(2027, 1, 1, 1), at(2026, 12, 31, 23), true, 0, true, false},
        // A profile that has kept no date is read as of the present year.
        {"undated, hours ahead", wednesday, at(2026, 3, 4, 15), false, 3 * kHour, false, false},
        {"undated, out of the leap day", at(2028, 2, 29, 20), at(2028, 3, 1, 6), false, 10 * kHour, true, false},
        {"undated, an hour behind", wednesday, at(2026, 3, 4, 11), false, 0, false, false},
        {"undated, over New Year", at(2026, 12, 31, 23), at(2027, 1, 1, 1), false, 0, true, false},
    };
    for (const auto& [name, left, back, dated, caughtUp, newDay, newWeek] : cases) {
        SCOPED_TRACE(name);
        const LastVisit last = visitAt(left, dated);
        const Absence absence = absenceSince(last, back);
        EXPECT_EQ(catchUpSeconds(absence.seconds), caughtUp);
        EXPECT_LE(absence.seconds, std::max(secondsBetween(left, back), 0LL));
        EXPECT_EQ(absence.newDay, newDay);
        EXPECT_EQ(absence.newWeek, newWeek);
        EXPECT_EQ(absence.keepsLastVisit, dated && secondsBetween(left, back) < 0);

        const Absence again = absenceSince(savedAfter(last, absence, back), back);
        EXPECT_EQ(again.seconds, 0);
        EXPECT_FALSE(again.newDay);
    }
    const Absence first = absenceSince({}, at(2026, 3, 4, 12));
    EXPECT_EQ(first.seconds, 0);
    EXPECT_TRUE(first.newDay);
    // A kept date that is not that of the saved time, as after a restored copy, tells no year.
    const Absence restored = absenceSince({sumTimeOf(wednesday), 4, 20'260'305}, at(2026, 3, 4, 15));
    EXPECT_EQ(restored.seconds, 3 * kHour);
}

TEST(Calendar, AClockSetBackAndPutRightGivesOnlyTheTimePlayed) {
    const ServerTime left = at(2026, 3, 4, 12);
    LastVisit visit = visitAt(left);

    // 25 hours back: yesterday's date has its reset again, but no time comes of it.
    const ServerTime setBack = at(2026, 3, 3, 11);
    const Absence back = absenceSince(visit, setBack);
    EXPECT_EQ(back.seconds, 0);
    EXPECT_TRUE(back.newDay);
    ASSERT_TRUE(back.keepsLastVisit);
    visit = savedAfter(visit, back, setBack);
    visit.preSumTime += kSecondsPerHour;  // An hour in the lobby, which its clock has counted.

    // Put right an hour and five minutes on: only the five minutes are new, and today's reset comes again.
    const Absence right = absenceSince(visit, at(2026, 3, 4, 13, 5));
    EXPECT_EQ(right.seconds, 5 * 60);
    EXPECT_TRUE(right.newDay);
    EXPECT_FALSE(right.newWeek);
}

TEST(Timers, APointEveryFiveMinutesByTheClockTheCatchUpAndTheReminder) {
    ASSERT_EQ(kSecondsPerActionPoint, 300);
    for (const auto& [points, wait] : {std::pair(49, 120), std::pair(41, 125), std::pair(0, 300), std::pair(30, 0)}) {
        SCOPED_TRACE(testing::Message() << points << " points, " << wait << " s");
        const int toFull = secondsToFullActionPoints(points, wait);
        EXPECT_EQ(toFull, wait + (49 - points) * 300);

        Timers caughtUp{.gi_actNum = points, .gi_actTime = wait};
        caughtUp.catchUp(toFull - 1);
        EXPECT_EQ(caughtUp.gi_actNum, 49);
        caughtUp.catchUp(1);
        EXPECT_EQ(caughtUp.gi_actNum, kFullActionPoints);
        EXPECT_EQ(caughtUp.gi_actTime, kSecondsPerActionPoint);

        Timers ticked{.gi_actNum = points, .gi_actTime = wait};
        for (int second = 1; second < toFull; ++second) ticked.passSecond();
        EXPECT_EQ(ticked.gi_actNum, 49);
        EXPECT_EQ(ticked.gi_actTime, 1);
        ticked.passSecond();
        EXPECT_EQ(ticked.gi_actNum, kFullActionPoints);
    }
    EXPECT_EQ(secondsToFullActionPoints(50, 300), 0);
}

TEST(Timers, CatchUpForADayAtMost) {
    EXPECT_EQ(catchUpSeconds(-5), 0);
    EXPECT_EQ(catchUpSeconds(5 * kSecondsPerDay), kSecondsPerDay);

    Timers timers{.gi_actNum = 47, .gi_actTime = 20, .gi_freeSummonTime = 5, .gi_adSummonTime = 900, .gi_adTime3 = 90};
    timers.catchUp(355);
    EXPECT_EQ(timers.gi_actNum, 49);
    EXPECT_EQ(timers.gi_actTime, 265);
    EXPECT_EQ(timers.gi_freeSummonTime, 0);
    EXPECT_EQ(timers.gi_adSummonTime, 545);
    EXPECT_EQ(timers.gi_adTime3, 55);
    timers.catchUp(kSecondsPerDay);
    EXPECT_EQ(timers.gi_actNum, 50);
}

}  // namespace
}  // namespace kestrune::lobby
