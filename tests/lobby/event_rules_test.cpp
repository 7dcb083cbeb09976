/*
 * Checks three sets of event rules by value: which kind of event runs on a day and for how long,
 * what targets and prizes a ladder holds, and how a gift board moves on with a new day. The rules
 * are called directly, with no lobby running.
 */
#include <gmock/gmock.h>

#include "lobby/rules/event_calendar.h"
#include "lobby/rules/event_ladders.h"
#include "lobby/rules/gifts.h"

namespace kestrune::lobby {
namespace {

using testing::ElementsAre;
using enum EventMission;
using enum EventRewardKind;

TEST(EventCalendar, KindsFollowTheEventDay) {
    // Day 1 opens kind 1 in both cycles. Twelve kinds of two days repeat after 24 days and nine
    // kinds of three days after 27, so day 25 is kind 1 again in the first and day 28 in the
    // second. Days 0 and -1 fall back to the last kind.
    const int cases[][3] = {{0, 12, 9}, {1, 1, 1},  {3, 2, 1},  {4, 2, 2},  {24, 12, 8},
                            {25, 1, 9}, {27, 2, 9}, {28, 2, 1}, {-1, 12, 9}};
    for (const auto& [day, twoDay, threeDay] : cases) {
        EXPECT_EQ(kTwoDayCycle.kindOn(day), twoDay) << day;
        EXPECT_EQ(kThreeDayCycle.kindOn(day), threeDay) << day;
    }
    // Day 5 is the first of its two days, so a whole day is added to the 10 s left today; day 4 is
    // the first of three and adds two.
    EXPECT_EQ(kTwoDayCycle.secondsLeft(5, 10), 86'410);
    EXPECT_EQ(kThreeDayCycle.secondsLeft(4, 10), 172'810);
    EXPECT_EQ(kThreeDayCycle.secondsLeft(6, 10), 10);
}

TEST(EventLadders, GrowWithTheLevelAndTheProgress) {
    const EventLadder beginner = eventLadder(TwoDayFirst, 1, eventScaleFor(10, 1));
    // These targets are 1, 2, 3, 6 and 10 times 138,000.
    EXPECT_THAT(beginner.targets, ElementsAre(138'000, 276'000, 414'000, 828'000, 1'380'000));
    EXPECT_THAT(beginner.prizes, ElementsAre(EventPrize{Gold, 14'600}, EventPrize{TicketB, 2}, EventPrize{Gold, 29'200},
                                             EventPrize{TicketBB, 1}, EventPrize{CommonSouls, 1}));
    EXPECT_EQ(eventLadder(TwoDayFirst, 1, eventScaleFor(16, 1)).targets[0], 156'600);
    EXPECT_EQ(eventLadder(TwoDaySecond, 7, {15, 1}).prizes[3], (EventPrize{Honor, 17'600}));
    EXPECT_EQ(eventLadder(TwoDaySecond, 7, {15, 1}).prizes[4], (EventPrize{TicketA, 1}));
    EXPECT_EQ(eventLadder(TwoDayFirst, 11, {20, 1}).prizes[2], (EventPrize{Materials41To45, 4}));

    EXPECT_THAT(eventLadder(TwoDayFirst, 3, eventScaleFor(20, 500)).targets, ElementsAre(8, 16, 24, 32, 40));
    EXPECT_THAT(eventLadder(ThreeDayFirst, 5, eventScaleFor(20, 501)).targets, ElementsAre(17, 35, 52, 105, 175));
    // Steps of 6.5 are rounded up here, to 7 and 20, while the ladder above turns steps of 17.5
    // into 17 and 52.
    EXPECT_THAT(eventLadder(ThreeDaySecond, 2, {20, 3}).targets, ElementsAre(7, 13, 20, 39, 65));
    EXPECT_THAT(eventLadder(ThreeDaySecond, 9, eventScaleFor(20, 9999)).targets, ElementsAre(9, 18, 27, 54, 90));
}

TEST(Gifts, AFullAttendanceBoardWaitsForItsLastClaim) {
    const auto next = [](GiftLadder ladder, int claimed, int reached) {
        // A full board starts over at (0, 1) only once all 28 are claimed. Stored values out of
        // range are first brought back, so -5 and 900 become 0 and 28, and that board waits. The
        // newcomer board stays finished at 7.
        const GiftProgress progress = afterNewDay(ladder, {ladder, claimed, reached});
        return std::pair(progress.claimed, progress.reached);
    };
    EXPECT_EQ(next(GiftLadder::Attendance, 27, 28), std::pair(27, 28));
    EXPECT_EQ(next(GiftLadder::Attendance, 28, 28), std::pair(0, 1));
    EXPECT_EQ(next(GiftLadder::Attendance, -5, 900), std::pair(0, 28));
    EXPECT_EQ(next(GiftLadder::Newcomer, 7, 7), std::pair(7, 7));
}

}  // namespace
}  // namespace kestrune::lobby
