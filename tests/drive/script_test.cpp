/*
 * Runs short drive scripts against a PlayedGame and checks the rules of their language: the
 * message and line number of a failure, the lines that are refused outright, how values are
 * written, compared and printed, and what launch, kill, background and server do to the app. Both
 * run and passes carry out a script, and what it printed or complained of is then in output.
 * Within a test the game keeps its state from one script to the next, which several tests rely on.
 */
#include <fstream>

#include "engine/core/json.h"
#include "played_game.h"

namespace kestrune::drive {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Script, SaysWhereAndWhyALineFailed) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n# Lines count from 1.\nexpect scene Logo", "test:3: expected scene Logo, found none\n"},
        {"expect profile DB_GOLD 0 > 0", "test:1: expected profile DB_GOLD 0 > 0, found 0\n"},
        {"tap 1 1", "test:1: expected a running app, found none\n"},
        {"launch\nuntil 0.5 text \"Hi\"", "test:2: expected text \"Hi\" within 0.5 s, found no text\n"},
        {"launch\nbutton Agreement 3", "test:2: expected button Agreement 3, found none shown in Logo\n"},
        {"launch\nexpect picture Nothing.png", "test:2: expected picture Nothing.png, found none shown\n"},
        {"launch\nexpect clear \"Hi\"", "test:2: expected clear \"Hi\", found no such text\n"},
        {"launch\nwait 3\nbutton Agreement 3", "test:3: expected button Agreement 3, found it disabled\n"},
        {"launch\nsend Nobody 1\nprint texts", "test:2: expected the dispatcher Nobody, found none in Logo\n"},
    };
    // Each case gets its own game, so that no app launched by an earlier script is running; the
    // tap case needs to find none.
    for (const auto& [script, message] : cases) {
        PlayedGame played;
        EXPECT_EQ(played.run(script), Status::Failed) << script;
        EXPECT_EQ(played.output, message);
    }
}

TEST(Script, DoesNothingOfALineThatItCannotUnderstand) {
    PlayedGame played;
    for (const char* line : {"dance",
                             "launch now",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "tap 1",
                             "button Agreement x",
                             "flag A word",
                             "flag A \"open",
                             "profile DB_GOLD 0 1.5",
                             "expect",
                             "expect scene Lobby",
                             "expect flag A = 1",
                             "expect not",
                             "video maybe",
                             "server slow",
                             "server slow -1",
                             "server up 2",
                             "reply aVeryLongFileName.php 200",
                             "print all",
                             "clock 2026-02-30T00:00:00",
                             "clock 2026-03-04",
                             "include absent",
                             "kill",
                             "kill 1",
                             "kill after -1",
                             "kill after 1.5",
                             "include ."}) {
        // NotUnderstood is kept apart from Failed, which the test above expects of lines that can
        // be read but do not hold or cannot be done.
        EXPECT_EQ(played.run(line), Status::NotUnderstood) << line;
        EXPECT_THAT(played.output, StartsWith("test:1: expected "));
    }
    // One of the lines was "launch now"; had its first word been obeyed, the app would be running
    // here.
    EXPECT_FALSE(played.game.isRunning());

    const auto file = played.folder.path() / "loop.drive";
    // The file includes itself and must be refused instead of being read without end. The unnamed
    // stream closes at the end of this statement, so the text is in the file before run reads it.
    std::ofstream(file) << "include loop.drive";
    EXPECT_EQ(played.run("include " + file.string()), Status::NotUnderstood);
}

TEST(Script, WritesComparesAndPrintsEachKindOfValue) {
    PlayedGame played;
    EXPECT_TRUE(played.passes(R"(
        flag TaazmVi "a \"b\" # c"  # Only this is a comment.
        flag RepeatMode true
        profile DB_Ticket 2 -7
        profile DB_Knightage_Exp 0 12.3
        launch
        expect flag TaazmVi == "a \"b\" # c"
        expect flag RepeatMode != false
        expect profile DB_Ticket 2 <= -7
        expect not profile DB_Ticket 2 < -7
        expect profile DB_Ticket 3 >= 0
        expect profile DB_Knightage_Exp 0 == 12.3
        print flag TaazmVi
        print flag STORY
        print profile DB_Knightage_Exp 0)"));
    // The text comes out without its outer quotes and backslashes, and STORY, which the script did
    // not set, prints as 0.
    EXPECT_EQ(played.output, "a \"b\" # c\n0\n12.3\n");
}

TEST(Script, ALaunchForgetsTheLogTheRequestsAndWhatWasNotFlushed) {
    PlayedGame played;
    ASSERT_TRUE(played.passes("flag STORY 41\nlaunch\nuntil 3 request serverTime\nuntil 0.02 log \"GAME VER\""));
    // The test does not flush after this, so the 5 lives in the running app alone, and the next
    // launch must read 0.
    played.game.profile().SaveData_D(key::kGems, 5);
    EXPECT_TRUE(played.passes(R"(
        launch
        expect profile DB_CASH 0 == 0
        expect not request serverTime
        expect not log "GAME VER")"));
}

TEST(Script, AKillEndsTheAppRightAfterTheCommitsItWaitsForAndALaunchForgetsOne) {
    PlayedGame played;
    // Only commits that write something count. After "kill after 2" the first 5 is one commit, the
    // same 5 again is none, and the 6 is the second, on which the app ends with the 6 stored. A
    // launch drops a pending kill, so the 7 does not end the app, while "kill after 0" waits for
    // no commit at all.
    EXPECT_TRUE(played.passes(R"(
        flag STORY 41
        launch
        wait 3
        print commits
        kill after 2
        profile DB_GOLD 0 5
        expect scene Logo
        profile DB_GOLD 0 5
        expect scene Logo
        profile DB_GOLD 0 6
        expect scene none
        print commits
        expect profile DB_GOLD 0 == 6
        launch
        print commits
        kill after 1
        launch
        profile DB_GOLD 0 7
        expect scene Logo
        kill after 0
        expect scene none
        expect profile DB_GOLD 0 == 7)"));
    // One commit by the end of the wait, two more up to the kill, and none just after the new
    // launch, which counts from 0 again.
    EXPECT_EQ(played.output, "1\n3\n0\n");
}

TEST(Script, OnlyTheClockMovesInTheBackground) {
    PlayedGame played;
    // The 86400 s are one day, so the app returns on 1 January at 23:59:00, and the logged
    // 23:59:02 falls within the 3 s of play that follow.
    ASSERT_TRUE(played.passes(R"(
        clock 2027-12-31T23:59:00
        flag STORY 41
        launch
        background
        wait 86400
        foreground
        wait 3
        expect log "2028-01-01 23:59:02"
        print stats)"));
    // This is 3 s at 60 frames a second and one more. A day in the background, were it played
    // frame by frame, would add over five million.
    EXPECT_EQ(jsonInt(jsonMember(parseJson(played.output).root, "frames")), 181);
    // Printing the stats starts their count anew, so a second print with nothing between finds no
    // frames.
    ASSERT_TRUE(played.passes("print stats"));
    EXPECT_THAT(played.output, HasSubstr("\"frames\": 0,"));
}

// With the slow server the reply is due 2.5 s after the request: 2.4 s later it must not be there,
// and within another 0.2 s it must. With the server up, 0.02 s is enough, just over one frame at
// 60 a second.
TEST(Script, ASlowServerAnswersWhenItsTimeHasComeAndAPromptOneOnTheNextFrame) {
    PlayedGame played;
    EXPECT_TRUE(played.passes(R"(
        flag STORY 41
        server slow 2.5
        launch
        until 3 request serverTime
        wait 2.4
        expect not log "GAME VER"
        until 0.2 log "GAME VER"
        server up
        launch
        until 3 request serverTime
        wait 0.02
        expect log "GAME VER")"));
}

}  // namespace
}  // namespace kestrune::drive
