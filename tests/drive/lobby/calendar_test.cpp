/*
 * Plays the day-bound rewards of the lobby by script, then reads the profile and the treasury to
 * see what was paid. The fixture writes a starting profile and each test launches the game itself;
 * lobby() may be called only after that, since its cast throws on another scene. Where a claim has
 * been made, the tests look for its button in vain and then send the same callback directly, so
 * that a second payment would show in the totals.
 */
#include <fmt/core.h>

#include "drive/played_game.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

constexpr const char* kLaunch = "launch\nuntil 3 key LogoInfo2\ntap 640 320\nuntil 5 log \"gi_EventDay\"\n";
constexpr const char* kReturn = "foreground\nwait 1.5\n";
/// Closes one list of rewards; those claimed while it showed follow it, one for each claim.
constexpr const char* kCloseRewards = "wait 0.3\nbutton menuCallback 4447\nwait 0.2\n";

struct LobbyCalendar : testing::Test, drive::PlayedGame {
    void SetUp() override {
        ASSERT_TRUE(passes("flag STORY 200\nflag Tutorial 99\nflag REVIEW 5\nprofile DB_Event 13 6"));
    }
    GameTitle& lobby() { return dynamic_cast<GameTitle&>(*game.scene()); }
    int stored(key::Name name, int index = 0) { return lobby().profile.LoadData(name, index); }
    int balance(Good kind) { return lobby().treasury.balance(kind); }
    /// Day 1 is Wednesday, 4 March.
    static std::string noonOf(int day) {
        // Counts from 4 March in a month of 31 days: day 28 gives 03-31, day 29 gives (31 / 31, 31
        // % 31) and so 04-01. It holds up to day 58, 30 April.
        return fmt::format("clock 2026-{:02}-{:02}T12:00:00\n", 3 + (day + 2) / 31, (day + 2) % 31 + 1);
    }
};

TEST_F(LobbyCalendar, ThirtyDaysInARow) {
    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        // Days 1, 6, 11 and so on start the game anew; on the others the date changes while it is
        // in the background. Both ways must notice the new day.
        const bool launches = day % 5 == 1;
        ASSERT_TRUE(passes(launches ? noonOf(day) + kLaunch : "background\n" + noonOf(day) + kReturn));

        // Twelve kinds of two days each: day 24 is still kind 12, and day 25 begins again with
        // kind 1.
        EXPECT_EQ(lobby().profile.get(flag::kTwoDayEvent), (day - 1) / 2 % 12 + 1);
        // Nine kinds of three days each: day 27 has kind 9, day 28 kind 1.
        EXPECT_EQ(lobby().profile.get(flag::kThreeDayEvent), (day - 1) / 3 % 9 + 1);
        // Each counter is raised once a day, and so tells the days since its reset.
        EXPECT_EQ(lobby().profile.add(key::kEventCount, 1, 4), (day - 1) % 2 + 1);
        EXPECT_EQ(lobby().profile.add(key::kEventCount, 1, 5), (day - 1) % 3 + 1);
        EXPECT_EQ(lobby().profile.add(key::kDailyCount, 1, 1), 1);
        // The week turns on Monday. Day 5, a Sunday, gives min(5, 7) = 5 because counting began on
        // Wednesday; day 6 gives min(6, 1) = 1, and day 12 is the first to reach 7.
        EXPECT_EQ(lobby().profile.add(key::kWeeklyCount, 1, 2), std::min(day, (day + 1) % 7 + 1));

        ASSERT_TRUE(passes("until 20 button EventCallback 1001\nbutton EventCallback 1001\nwait 0.3"));
        // This claim exists on the first seven days only. From day 8 the script is empty, and the
        // next one finds no button from the start.
        ASSERT_TRUE(passes(day <= 7 ? std::string("button EventCallback 2\n") + kCloseRewards : ""));
        ASSERT_TRUE(passes(fmt::format(R"(expect not button EventCallback 2
            send EventCallback 2
            button EventCallback 100
            button AttendanceGet 0
            {}expect not button AttendanceGet 0
            send AttendanceGet 0
            button EventCallback 4444
            wait 0.2)",
                                       kCloseRewards)));
        // The attendance runs in rounds of 28, so day 28 stores 28 and day 29 stores 1.
        EXPECT_EQ(stored(key::kAttendanceClaimed), (day - 1) % 28 + 1);
    }
    // Exact sums over the 30 days, so that a reward paid twice or missed on a single day is enough
    // to fail.
    const Goods totals[] = {{Good::Gems, 1500},     {Good::Topaz, 1000},     {Good::Stars, 300}, {Good::Emeralds, 500},
                            {Good::Sapphires, 500}, {Good::CommonSouls, 10}, {Good::TicketS, 2}, {Good::TicketA, 5},
                            {Good::TicketB, 5},     {Good::TicketAA, 3},     {Good::TicketBB, 1}};
    for (const auto& [kind, amount] : totals) EXPECT_EQ(balance(kind), amount) << static_cast<int>(kind);
    EXPECT_FALSE(lobby().party.servants[6].empty());
    EXPECT_TRUE(lobby().party.servants[7].empty());
}

TEST_F(LobbyCalendar, EveryStepOfEveryEventPaysOnce) {
    ASSERT_TRUE(
        passes(std::string(kLaunch) + "until 20 button EventCallback 1002\nbutton EventCallback 1002\nwait 0.3"));
    // Missions 1 and 2 belong to the twelve two-day kinds, 3 and 4 to the nine three-day kinds,
    // which is why kinds 10 to 12 have only two.
    for (int kind = 1; kind <= 12; ++kind) {
        for (int mission = 1; mission <= (kind <= 9 ? 4 : 2); ++mission) {
            SCOPED_TRACE(fmt::format("kind {}, mission {}", kind, mission));
            const Good last = mission == 2 ? Good::TicketA : Good::CommonSouls;
            const std::string claim = fmt::format("EventCallback {}1\n", mission);
            // The day written is the last one of the kind, for instance 2 * 5 = 10 for kind 5. A
            // claim with the counter at 0 must pay nothing; with the counter filled, four claims
            // in a row are paid and their four lists closed, which leaves the fifth step for the
            // check below.
            ASSERT_TRUE(passes(fmt::format(R"(profile DB_EventDay 0 {0}
                profile DB_Event {1} 0
                profile DB_EventList {1} 0
                send {2}expect profile DB_Event {1} == 0
                profile DB_EventList {1} 9999999
                button EventCallback {3}
                send {2}send {2}send {2}send {2}{4}{4}{4}{4})",
                                           kind * (mission <= 2 ? 2 : 3), 2 + mission, claim, mission <= 2 ? 101 : 102,
                                           kCloseRewards)));
            const int before = balance(last);
            ASSERT_TRUE(passes(fmt::format("button {0}{1}expect not button {0}send {0}", claim, kCloseRewards)));
            EXPECT_EQ(balance(last), before + 1);
            EXPECT_EQ(stored(key::kEventClaimed, 2 + mission), 5);
        }
    }
}

TEST_F(LobbyCalendar, AnItemWithoutRoomStaysClaimable) {
    ASSERT_TRUE(passes(fmt::format(R"({}profile DB_Attendance_Lv 0 2
        profile DB_Attendance_Get 0 1
        profile DB_EventList 2 4
        profile DB_Event 2 3
        profile DB_EventDay 0 21
        profile DB_EventList 4 1)",
                                   kLaunch)));
    const auto claimAll = [this] {
        // Three claims, each of which raises its own stored number by one if it is paid:
        // AttendanceGet, EventCallback 2 and the second mission's EventCallback 21.
        EXPECT_TRUE(passes("send AttendanceGet 0\nsend EventCallback 2\nsend EventCallback 21\nwait 0.3"));
        return std::array{stored(key::kAttendanceClaimed), stored(key::kEventClaimed, 2),
                          stored(key::kEventClaimed, 4)};
    };
    for (int slot = 1; slot <= kInventorySlots; ++slot) lobby().party.servants.put(slot, {.id = 1, .level = 1});
    EXPECT_THAT(claimAll(), testing::ElementsAre(1, 3, 0));
    EXPECT_TRUE(passes("expect key PopUpText12"));
    // One free slot for each claim. The refused claims left their numbers as they were, so the
    // same calls now go through.
    for (const int slot : {98, 99, 100}) lobby().party.servants.put(slot, {});
    EXPECT_THAT(claimAll(), testing::ElementsAre(2, 4, 1));
}

}  // namespace
}  // namespace kestrune::lobby
