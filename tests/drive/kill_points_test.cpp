// Each deed is played once for every store commit that it makes, and the app is killed right after that commit: the
// next launch must find the deed either done whole or not at all.

#include <fmt/format.h>

#include <set>

#include "played_game.h"
#include "profile/save_fields.h"

namespace kestrune::drive {
namespace {

/// A player who has heard the story, learnt every lesson and is not asked for a review.
const std::string kLobbyPlayer = R"(
    flag STORY 200
    flag Tutorial 99
    flag REVIEW 5
    profile DB_Tutorial 0 1
    profile DB_Event 13 6
    profile DB_Knightage_Lv 0 40
    profile DB_Stage 0 1
    profile DB_ACTNUM 0 50
    profile DB_Knight_Lv 1 1
    profile DB_Knight_Star 1 1
    profile DB_Choice_Knight 0 0
    profile DB_Choice_Knight 1 999
    profile DB_Choice_Knight 2 999
)";
/// Launches into the lobby, and waits for its start.
const std::string kToLobby = R"(
    launch
    until 3 key LogoInfo2
    tap 640 320
    until 5 log "START storyNum"
    wait 1
)";

// killAfterEachCommit() uses the parts in the order in which they stand here. Commits made by the
// stage are not counted, as the kill is armed only after it. isWholeOrNone has no default and must
// be given, since calling an empty std::function throws.
struct Deed {
    std::string stage;  ///< The world, and the profile as it is before the deed, ending in the launch.
    std::string play;   ///< The deed, through its buttons.
    // A deed whose player does not come back to the lobby needs a relaunch of its own.
    std::string relaunch = kToLobby;
    /// Looks at the game that was killed, before the relaunch.
    std::function<void(PlayedGame&)> noteKilled = [](PlayedGame&) {};
    /// Whether what the relaunch found holds the deed whole or not at all.
    std::function<testing::AssertionResult(PlayedGame&)> isWholeOrNone;
};

// The text is what a failure prints, so callers put into it the values that they judged.
testing::AssertionResult holds(bool whole, const std::string& found) {
    return whole ? testing::AssertionSuccess() : testing::AssertionFailure() << found;
}

int value(PlayedGame& played, key::Name name, int index = 0) {
    return played.game.profile().LoadData(name, index);
}

// Slots count by a nonzero id. Souls count by kind, not by number: three of one kind add 1, so the
// sum tells whether something was drawn rather than how much.
int unitsIn(PlayedGame& played) {
    int units = 0;
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        units += value(played, key::kServantId, slot) != 0;
        units += value(played, key::kArtifactId, slot) != 0;
    }
    for (int kind = 0; kind <= 5; ++kind) units += value(played, key::kElvaneSoul, kind) > 0;
    return units;
}

/// Every value of the saved game but those that run with the clock.
std::string lastingValues(PlayedGame& played) {
    // These may change between two launches without any deed. Left in, they would make two equal
    // games compare as different.
    static const std::set<key::Name> kRunning{key::kSaveTime,        key::kPlayTime,       key::kActionPoints,
                                              key::kActionPointTime, key::kFreeSummonTime, key::kVideoSummonTime,
                                              key::kSpareTime,       key::kQuestTime,      key::kDungeonCooldown,
                                              key::kAttendanceDate,  key::kAttendanceDays, key::kEventDay};
    std::string values;
    // Some fields have more entries the further the player has come, so the last index is asked
    // for at the saved progress.
    const int progress = value(played, key::kProgress);
    for (const SaveField& field : kSaveFields) {
        if (kRunning.contains(field.name)) continue;
        const int first = field.isNumber() ? 0 : field.first;
        const int last = field.isNumber() ? 0 : std::max(field.lastIndexAt(progress), field.first);
        for (int index = first; index <= last; ++index) {
            values += fmt::format("{}{}={} ", field.name, index, value(played, field.name, index));
        }
    }
    // This flag is not in kSaveFields but belongs to the comparison: the restore test gives it a
    // different value on each side.
    return values + played.game.store().getString("TaazmVi");
}

/// Plays the deed with a kill after its first commit, then its second and so on, until it ends without one. Gives the
/// number of commits that were tried.
int killAfterEachCommit(const Deed& deed) {
    for (int commits = 1;; ++commits) {
        SCOPED_TRACE(fmt::format("killed after commit {}", commits));
        // A fresh game each round, with the stage played again from nothing, puts the deed's
        // commits in the same places each time, so that counting them is meaningful.
        PlayedGame played;
        EXPECT_TRUE(played.passes(deed.stage));
        EXPECT_TRUE(played.passes(fmt::format("kill after {}", commits)));
        // The script may well fail here, because the kill breaks it off. That is accepted below as
        // long as the game is really dead.
        const bool played_out = played.run(deed.play) == Status::Passed;
        const bool killed = !played.game.isRunning();
        // A failure without a kill is a real one. This is how the last round, which is not cut
        // short, shows that the script can be played to its end, including the `until` lines that
        // wait for the deed's result.
        EXPECT_TRUE(played_out || killed) << played.output;
        // This has to come before the relaunch, while the game still shows how far the killed run
        // had got.
        deed.noteKilled(played);
        EXPECT_TRUE(played.passes(deed.relaunch));
        EXPECT_TRUE(deed.isWholeOrNone(played));
        // A round without a kill means that the deed has no further commit. The limit of 100 stops
        // a deed that never comes to rest. A failure stops it too, and it counts for the whole
        // test, so a later deed in the same test then gets a single round.
        if (!killed || commits == 100 || testing::Test::HasFailure()) {
            fmt::print("killed after each of {} commits\n", commits - 1);
            // The last round is included: a deed with one commit is killed in round 1, plays out
            // in round 2 and gives 2. Callers that expect at least 2 thus make sure that there was
            // a commit to be killed at.
            return commits;
        }
    }
}

TEST(KillPoints, AFreeRefillIsCountedWithItsPoints) {
    const int commits = killAfterEachCommit({
        .stage = kLobbyPlayer + kToLobby + "profile DB_ACTNUM 0 3",
        .play = "button menuCallback 9\nbutton menuCallback 1002\nuntil 2 profile DB_ACTNUM 0 == 50\nwait 1",
        .isWholeOrNone =
            [](PlayedGame& played) {
                const int points = value(played, key::kActionPoints);
                const int counted = value(played, key::kShopPurchases, 35);
                // One refill counted with 3 points, or none counted with 50, is half a deed and
                // fails. Below 50 is asked rather than exactly 3, because the points also grow
                // with the clock.
                return holds(counted == 1 ? points == 50 : counted == 0 && points < 50,
                             fmt::format("{} points and {} refills", points, counted));
            },
    });
    EXPECT_GE(commits, 2);
}

TEST(KillPoints, APaidRefillPaysForItsPoints) {
    killAfterEachCommit({
        .stage = kLobbyPlayer + "profile DB_CASH 0 120\nprofile DB_VIPSHOP 35 1\nprofile DB_Attendance 0 4\n" +
                 kToLobby + "profile DB_ACTNUM 0 3",
        .play = "button menuCallback 9\nbutton menuCallback 1002\nwait 1",
        .isWholeOrNone =
            [](PlayedGame& played) {
                const int points = value(played, key::kActionPoints);
                const int gems = value(played, key::kGems);
                const int counted = value(played, key::kShopPurchases, 35);
                // The stage has one refill counted already, so this one is the second and costs 50
                // of the 120 gems. Gems at 70 with the points still low fit neither this case nor
                // the next, and neither do 50 points with all 120 gems left.
                const bool bought = gems == 70 && counted == 2 && points == 50;
                const bool untouched = gems == 120 && counted == 1 && points < 50;
                return holds(bought || untouched, fmt::format("{} points, {} gems, {} refills", points, gems, counted));
            },
    });
}

testing::AssertionResult summonedOrNot(PlayedGame& played, key::Name price, int before, int after) {
    // Tickets are kept by kind, and the summon uses kind 2; gems have the single entry 0.
    const int left = value(played, price, price == key::kTicket ? 2 : 0);
    const int units = unitsIn(played);
    // The stage gives the player no units, so one unit means that the summon arrived. A price paid
    // without a unit, or a unit without its price, fails.
    return holds((left == before && units == 0) || (left == after && units == 1),
                 fmt::format("{} of {} left and {} units", left, price, units));
}

TEST(KillPoints, ASummonCheckedByTheServerPaysForWhatItDraws) {
    // Each stage holds just the price of one summon, a single ticket or 30 gems, so nothing may be
    // left after it.
    for (const auto& [price, before, after] : {std::tuple{key::kTicket, 1, 0}, {key::kGems, 30, 0}}) {
        SCOPED_TRACE(price);
        const int commits = killAfterEachCommit({
            .stage = kLobbyPlayer +
                     fmt::format("flag Guest 1\nprofile {} {} {}\n", price, price == key::kTicket ? 2 : 0, before) +
                     kToLobby,
            .play = R"(button menuCallback 900
                       wait 0.5
                       button ServantBuy 2
                       button menuCallback 1002
                       until 5 button ServantCallback 4446
                       button ServantCallback 4446
                       wait 3)",
            .isWholeOrNone = [=](PlayedGame& played) { return summonedOrNot(played, price, before, after); },
        });
        EXPECT_GE(commits, 2);
    }
}

TEST(KillPoints, ACouponIsMarkedUsedWithItsReward) {
    // The replies are set in the stage, so the server's part is the same in each round. Between
    // the buttons 2 and 777 the play types the code one key at a time: 23, 21, 23, 21, 12, 35, 10
    // and 1 are D, A, D, A, W, N, 0 and 1.
    killAfterEachCommit({
        .stage = kLobbyPlayer + R"(profile DB_CASH 0 0
            reply getCouponTandRix.php 200 "{\"COUPON\":\"DADAWN01\",\"USEOK\":1}"
            reply editCouponTandRix.php 200 "{\"COUPON\":\"DADAWN01\",\"USEOK\":2}")" +
                 kToLobby,
        .play = R"(button menuCallback 600
                   button OptionCallback 2
                   button OptionCallback 23
                   button OptionCallback 21
                   button OptionCallback 23
                   button OptionCallback 21
                   button OptionCallback 12
                   button OptionCallback 35
                   button OptionCallback 10
                   button OptionCallback 1
                   button OptionCallback 777
                   until 2 profile DB_COUPON 5 == 1
                   wait 1)",
        .isWholeOrNone =
            [](PlayedGame& played) {
                const int gems = value(played, key::kGems);
                const int used = value(played, key::kCouponUsed, 5);
                // 300 gems without the mark would let the coupon be used again, and the mark
                // without the gems would lose the reward; both fail.
                return holds((gems == 0 && used == 0) || (gems == 300 && used == 1),
                             fmt::format("{} gems with the coupon's family at {}", gems, used));
            },
    });
}

// The stage saves 777 gold to the server first, and only then gives the device its 500. The server
// is made slow at the very end, so that the save is not delayed but the coupon's and the load's
// answers are, which leaves time for them to overtake each other.
TEST(KillPoints, ACouponConfirmedWhileALoadIsOutIsPaidOnceIntoTheGameThatStands) {
    // The server keeps a game of 777 gold; this device plays one of 500.
    const std::string stage = kLobbyPlayer + R"(
        flag Guest 1
        profile DB_GOLD 0 777
    )" + kToLobby + R"(
        button menuCallback 600
        button OptionCallback 1
        button OptionCallback 111
        until 2 key PopUpText72
        wait 3
        launch
        profile DB_GOLD 0 500
        reply getCouponTandRix.php 200 "{\"COUPON\":\"Y1DAWN01\",\"USEOK\":0}"
        reply editCouponTandRix.php 200 "{\"COUPON\":\"Y1DAWN01\",\"USEOK\":1}"
        server slow 1
    )" + kToLobby;
    // After the button that opens the entry, 16, 1, 23, 21, 12, 35, 10 and 1 type Y1DAWN01.
    const std::string sendCode = R"(button menuCallback 600
        button OptionCallback 2
        button OptionCallback 16
        button OptionCallback 1
        button OptionCallback 23
        button OptionCallback 21
        button OptionCallback 12
        button OptionCallback 35
        button OptionCallback 10
        button OptionCallback 1
        button OptionCallback 777
        button OptionCallback 444
    )";
    // Tag 21 typed an A while the code was entered; outside that entry it asks for the load, and
    // 22 agrees to it.
    const std::string load = "button OptionCallback 21\nbutton OptionCallback 22\n";
    // Each script waits for one answer and expects that the other has not come yet. Were the
    // timing to shift, the test would fail rather than quietly play the same order twice.
    const std::string confirmedFirst = "until 2 log \"coupon OK\"\nexpect not log \"LOAD_GAME_DATA completed\"\n";
    const std::string loadedFirst = "until 2 log \"LOAD_GAME_DATA completed\"\nexpect not log \"coupon OK\"\n";
    // Both orders must end in the same sum: the coupon's 200000 on top of the server's 777. If the
    // coupon was paid first, into the game of 500, the payment has to be carried over into the
    // game that replaces it.
    const std::string settle = "wait 4\nexpect profile DB_GOLD 0 == 200777";
    // The use is confirmed a second after the lookup's answer, and the saved game comes a second after the load.
    const std::pair<const char*, std::string> orders[]{
        {"the use confirmed first", sendCode + "wait 1.2\n" + load + confirmedFirst + settle},
        {"the saved game first", sendCode + load + loadedFirst + settle},
    };
    for (const auto& [order, play] : orders) {
        SCOPED_TRACE(order);
        // It is set from the killed run's log in noteKilled and read in isWholeOrNone of the same
        // round. The profile alone cannot tell whether the confirmation had arrived.
        bool confirmed = false;
        killAfterEachCommit({
            .stage = stage,
            .play = play,
            .noteKilled = [&](PlayedGame& played) { confirmed = played.game.log().contains("coupon OK!!!!!!!!!"); },
            .isWholeOrNone =
                [&](PlayedGame& played) {
                    const int gold = value(played, key::kGold);
                    const int used = value(played, key::kCouponUsed, 0);
                    const int tickets = value(played, key::kTicket, 2);
                    // Paid into either game, once, exactly when the confirmation had come before the kill.
                    const bool paid = used == 1 && tickets == 5 && (gold == 200'500 || gold == 200'777);
                    const bool unpaid = used == 0 && tickets == 0 && (gold == 500 || gold == 777);
                    // A paid coupon is wrong if no confirmation had come, and an unpaid one is
                    // wrong if it had. Paying twice, as in 400777 gold, fits neither case.
                    return holds(confirmed ? paid : unpaid,
                                 fmt::format("{} gold, {} tickets and the mark at {}, {}", gold, tickets, used,
                                             confirmed ? "confirmed" : "unconfirmed"));
                },
        });
    }
}

// The two games differ in gold, in tickets, in the second servant and in the flag TaazmVi. A
// restore that stopped between any of these leaves a mixture that equals neither game.
TEST(KillPoints, ARestoreTakesTheServersGameWholeOrNotAtAll) {
    // The server keeps a game of 777 gold, two servants and five tickets; this device plays one of 500 gold and two.
    const std::string stage = kLobbyPlayer + R"(
        flag Guest 1
        profile DB_GOLD 0 777
        profile DB_Ticket 2 5
        profile DB_Servant 1 3
        profile DB_ServantLv 1 4
        profile DB_Servant 2 91
        profile DB_ServantLv 2 2
        flag TaazmVi "Kept"
    )" + kToLobby + R"(
        button menuCallback 600
        button OptionCallback 1
        button OptionCallback 111
        until 2 key PopUpText72
        wait 3
        button OptionCallback 25
        launch
        profile DB_GOLD 0 500
        profile DB_Ticket 2 2
        profile DB_Servant 2 0
        profile DB_ServantLv 2 0
        flag TaazmVi "Here"
    )" + kToLobby;
    std::string server;
    std::string device;
    {
        // One run without a kill gives the two games to compare with: the device's before the load
        // is asked for, and the server's after it has settled. The block ends this game before the
        // killed ones are launched.
        PlayedGame played;
        EXPECT_TRUE(played.passes(stage + "\nbutton menuCallback 600"));
        device = lastingValues(played);
        EXPECT_TRUE(played.passes("button OptionCallback 21\nuntil 1 key PopUpText85\nbutton OptionCallback 22"));
        EXPECT_TRUE(played.passes("until 5 profile DB_GOLD 0 == 777\nwait 3"));
        server = lastingValues(played);
    }
    // If both were the same, a load that did nothing would pass every round below.
    ASSERT_NE(server, device);
    killAfterEachCommit({
        .stage = stage,
        .play = R"(button menuCallback 600
                   button OptionCallback 21
                   until 1 key PopUpText85
                   button OptionCallback 22
                   until 5 profile DB_GOLD 0 == 777
                   wait 3)",
        .isWholeOrNone =
            [&](PlayedGame& played) {
                const std::string found = lastingValues(played);
                // The whole text is compared, so a single entry from the wrong game fails, and the
                // failure prints all the values found.
                return holds(found == server || found == device, found);
            },
    });
}

TEST(KillPoints, TheOpeningBattleOwesItsLessonsOnceItsStoryIsPast) {
    // The stage stops inside the opening story, and the deed skips the rest of it. The relaunch
    // must lead back into the battle, not to the lobby, so it waits for GameScene2 instead of
    // using the default.
    const int commits = killAfterEachCommit({
        .stage = R"(
            flag STORY 21
            profile DB_Knightage_Lv 0 1
            profile DB_Stage 0 1
            profile DB_ACTNUM 0 50
            profile DB_Choice_Knight 0 0
            profile DB_Choice_Knight 1 999
            profile DB_Choice_Knight 2 999
            profile DB_Knight_Lv 1 200
            profile DB_Knight_Star 1 6
            profile DB_Event 13 6
            launch
            until 8 key Tutorial21)",
        .play = "button StorySkip 0\nuntil 6 key playInfo81\nwait 1",
        .relaunch = "launch\nuntil 8 scene GameScene2\nwait 1",
        .isWholeOrNone =
            [](PlayedGame& played) {
                const ProfileStore profile = played.game.profile();
                const int story = profile.get(flag::kStory);
                const bool due = profile.get(flag::kLessonsDue);
                // The flag that lessons are due is not enough: the relaunched battle must also
                // show the first one within 10 seconds. The script runs only when the story has
                // moved on to 31.
                if (story == 31 && due && !played.passes("until 10 key playInfo81")) {
                    return testing::AssertionFailure() << "no lesson after the story: " << played.output;
                }
                // STORY at 31 without lessons due is the half deed: the story would not be played
                // again, and nothing would bring the lessons back.
                return holds(story == 21 || (story == 31 && due), fmt::format("STORY {}, LESSONS {}", story, due));
            },
    });
    EXPECT_GE(commits, 2);
}

}  // namespace
}  // namespace kestrune::drive
