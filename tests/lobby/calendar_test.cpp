/*
 * Checks the arithmetic on a ServerTime and the countdowns in Timers. Action points get the most
 * cases, because time can be spent in one catchUp call or second by second through passSecond, and
 * both must reach the next point on the same second. Points stop at kFullActionPoints, which is
 * 50, and from there the wait starts again at a whole 300 seconds.
 */
#include "lobby/rules/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "lobby/rules/refill.h"
#include "lobby/rules/timers.h"
#include "profile/stats/experience.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;

// The weekday is derived from the date, so the two cannot disagree. iso_encoding counts Monday as
// 1 and Sunday as 7, which makes 1 March 2024, a Friday, a 5.
ServerTime at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    const chrono::sys_days date{chrono::year{year} / month / day};
    const int weekDay = static_cast<int>(chrono::weekday{date}.iso_encoding());
    return {
        .year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second, .weekDay = weekDay};
}

TEST(Calendar, KeepsTheStoredFormsOfATime) {
    // In a leap year 31 + 29 days lie before 1 March, and 60 * 86,400 gives 5,184,000, so the sum
    // starts from 0 on 1 January. The hour stamp reads 24 03 01 00. Midnight itself has a whole
    // day left, not 0 seconds.
    const ServerTime time = at(2024, 3, 1, 0);
    EXPECT_EQ(sumTimeOf(time), 5'184'000);
    EXPECT_EQ(hourStampOf(time), 24'030'100);
    EXPECT_EQ(dateOf(time), 20'240'301);
    EXPECT_EQ(secondsToMidnight(time), 86'400);
    EXPECT_EQ(weekGroupOf(6), 2);
    EXPECT_EQ(weekGroupOf(8), 0);
}

TEST(Timers, APointEveryFiveMinutesByTheClockTheCatchUpAndTheReminder) {
    ASSERT_EQ(kSecondsPerActionPoint, 300);
    for (const auto& [points, wait] : {std::pair(49, 120), std::pair(41, 125), std::pair(0, 300), std::pair(30, 0)}) {
        SCOPED_TRACE(testing::Message() << points << " points, " << wait << " s");
        // The first point takes the wait and the later ones 300 s each: 41 points with 125 s to go
        // need 125 + 8 * 300 = 2525 s to reach 50.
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

TEST(Timers, FullPointsWaitAWholePointForTheNext) {
    for (const int wait : {-5, 0, 1, 150, 299, 300, 301, 86'400}) {
        for (const int away : {0, 9, 10, 3600, kSecondsPerDay}) {
            SCOPED_TRACE(testing::Message() << wait << " s to wait, " << away << " s away");
            Timers reply{.gi_actNum = kFullActionPoints, .gi_actTime = wait};
            // At full points the wait goes back to 300 whatever it was, even negative or too long,
            // and even when no time has passed.
            reply.catchUp(away);
            EXPECT_EQ(reply.gi_actNum, kFullActionPoints);
            EXPECT_EQ(reply.gi_actTime, kSecondsPerActionPoint);

            // A battle from full points spends 16 and comes back after two minutes to 34.
            reply.gi_actNum -= 16;
            reply.catchUp(120);
            EXPECT_EQ(reply.gi_actNum, 34);
            // 120 + 179 is 299 seconds, one short of a point.
            reply.catchUp(179);
            EXPECT_EQ(reply.gi_actNum, 34);
            reply.catchUp(1);
            EXPECT_EQ(reply.gi_actNum, 35);
        }
        Timers ticked{.gi_actNum = kFullActionPoints, .gi_actTime = wait};
        ticked.passSecond();
        ticked.gi_actNum -= 8;
        for (int second = 1; second < kSecondsPerActionPoint; ++second) ticked.passSecond();
        EXPECT_EQ(ticked.gi_actNum, 42);
        ticked.passSecond();
        EXPECT_EQ(ticked.gi_actNum, 43);
    }
}

TEST(Timers, CatchUpForADayAtMost) {
    EXPECT_EQ(catchUpSeconds(-5), 0);
    EXPECT_EQ(catchUpSeconds(5 * kSecondsPerDay), kSecondsPerDay);

    Timers timers{.gi_actNum = 47, .gi_actTime = 20, .gi_freeSummonTime = 5, .gi_adSummonTime = 900, .gi_adTime3 = 90};
    // The first 20 s give the 48th point, 300 more the 49th, and the remaining 35 cut the next
    // wait to 265. gi_freeSummonTime stops at 0, while gi_adTime3, also run past its 90 s, stands
    // at 55.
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
