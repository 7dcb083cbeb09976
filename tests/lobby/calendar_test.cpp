#include "lobby/rules/calendar.h"

#include <gtest/gtest.h>

#include "lobby/rules/timers.h"

namespace kestrune::lobby {
namespace {

ServerTime at(int year, int month, int day, int hour, int weekDay = 0) {
    return {.year = year, .month = month, .day = day, .hour = hour, .weekDay = weekDay};
}

TEST(Calendar, KeepsTheStoredFormsOfATime) {
    const ServerTime time = at(2024, 3, 1, 0);
    EXPECT_EQ(sumTimeOf(time), 5'184'000);
    EXPECT_EQ(hourStampOf(time), 24'030'100);
    EXPECT_EQ(secondsToMidnight(time), 86'400);
    EXPECT_EQ(weekGroupOf(6), 2);
    EXPECT_EQ(weekGroupOf(8), 0);
}

TEST(Calendar, MeasuresAnAbsenceAndWhatTurnedInIt) {
    const struct {
        const char* name;
        ServerTime left;
        ServerTime back;
        int hours;
        bool newDay;
        bool newWeek;
    } cases[]{
        {"the same Monday", at(2026, 3, 2, 8), at(2026, 3, 2, 11, 1), 3, false, false},
        {"a count that ran ahead", at(2026, 3, 4, 9), at(2026, 3, 4, 8, 3), 0, false, false},
        {"Monday to Wednesday", at(2026, 3, 2, 8), at(2026, 3, 4, 8, 3), 48, true, false},
        {"Sunday to Wednesday", at(2026, 3, 1, 23), at(2026, 3, 4, 0, 3), 49, true, true},
        {"the same day a month on", at(2026, 2, 4, 8), at(2026, 3, 4, 8, 3), 28 * 24, true, true},
        {"New Year within a week", at(2026, 12, 31, 23), at(2027, 1, 1, 1, 5), 2, true, false},
        {"New Year and a new week", at(2023, 12, 31, 12), at(2024, 1, 2, 12, 2), 48, true, true},
        {"out of a leap year", at(2024, 12, 31, 23), at(2025, 1, 1, 1, 3), 2, true, false},
        {"within the leap day", at(2028, 2, 29, 8), at(2028, 2, 29, 9, 2), 1, false, false},
        {"out of the leap day", at(2028, 2, 29, 20), at(2028, 3, 1, 6, 3), 10, true, false},
        {"over the leap day", at(2028, 2, 28, 8), at(2028, 3, 1, 8, 3), 48, true, false},
        {"after the leap day", at(2028, 3, 1, 8), at(2028, 3, 1, 9, 3), 1, false, false},
    };
    for (const auto& [name, left, back, hours, newDay, newWeek] : cases) {
        const Absence absence = absenceSince({sumTimeOf(left), left.day}, back);
        EXPECT_EQ(absence.seconds, hours * kSecondsPerHour) << name;
        EXPECT_EQ(absence.newDay, newDay) << name;
        EXPECT_EQ(absence.newWeek, newWeek) << name;
    }
    const Absence first = absenceSince({}, at(2026, 3, 4, 12, 3));
    EXPECT_EQ(first.seconds, 0);
    EXPECT_TRUE(first.newDay);
}

TEST(Timers, CatchUpInStepsForADayAtMost) {
    EXPECT_EQ(catchUpSteps(9), 0);
    EXPECT_EQ(catchUpSteps(5 * kSecondsPerDay), 8640);

    Timers timers{.gi_actNum = 47, .gi_actTime = 20, .gi_freeSummonTime = 5, .gi_adSummonTime = 900, .gi_adTime3 = 90};
    timers.catchUp(35);
    EXPECT_EQ(timers.gi_actNum, 49);
    EXPECT_EQ(timers.gi_actTime, 290);
    EXPECT_EQ(timers.gi_freeSummonTime, 0);
    EXPECT_EQ(timers.gi_adSummonTime, 550);
    EXPECT_EQ(timers.gi_adTime3, 55);
    timers.catchUp(8640);
    EXPECT_EQ(timers.gi_actNum, 50);
}

}  // namespace
}  // namespace kestrune::lobby
