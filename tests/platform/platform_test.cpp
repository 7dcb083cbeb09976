/*
 * Runs the platform on a virtual clock, seeded chance and a temporary folder, with the fixture as
 * its listener. Requests, sign-ins, videos and notifications are started by a call and finished in
 * update, so their results are looked at after run. Calling launch again stands for a restart of
 * the app: the folder stays, and the listeners are set anew. Callbacks gather in shownRows, ranks
 * and videos, which launch does not clear.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using Row = GamesList::Row;

class PlatformTest : public testing::Test, public GamesListener, public VideoListener {
protected:
    PlatformTest() {
        // Set before launch so that its messages are swallowed too. The sink does not belong to
        // the fixture, so the destructor has to replace it.
        setLogSink([](std::string_view) {});
        launch();
    }
    ~PlatformTest() override { setLogSink({}); }

    void launch(std::string playerId = "") {
        // The old platform is destroyed before the new one is built, so two never share the
        // folder. Tests change surroundings after this and expect the running platform to follow.
        platform.emplace(Settings{.dataFolder = folder.path(), .playerId = playerId}, clock, chance, surroundings);
        platform->initServices();
        games().setListener(this);
        games().setPresenter([this](const GamesList& list) { shownRows = list.rows; });
        platform->firstVideoNetwork().setListener(this);
        platform->secondVideoNetwork().setListener(this);
    }
    void run(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) platform->update(1.0f / 60);
    }
    GamesService& games() { return platform->games(); }
    void signIn() {
        games().signIn();
        run();
    }
    HttpResponse fetch(const std::string& file) {
        std::optional<HttpResponse> reply;
        platform->http().send({.url = platform->serverBase() + file}, [&](const auto& response) { reply = response; });
        // The reply may not arrive inside send itself, and one frame must be enough to bring it,
        // or value() throws.
        EXPECT_FALSE(reply);
        run();
        return reply.value();
    }

    void onPlayerCenteredScores(const std::string&, int, int, const std::string& scores) override {
        ranks.push_back(jsonText(jsonMember(jsonElement(parseJson(scores).root, 0), "display_rank")));
    }
    void onVideoFinished(const std::string& placement, VideoEnd end) override { videos.emplace_back(placement, end); }

    TemporaryFolder folder;
    // One second before midnight on a Sunday, so a single second changes the date and takes WEEK
    // from 7 to 1.
    VirtualClock clock{sys_days(2026y / March / 8) + 23h + 59min + 59s};
    SeededChance chance;
    Surroundings surroundings;
    std::optional<Platform> platform;
    std::vector<Row> shownRows;
    std::vector<std::string> ranks;
    std::vector<std::pair<std::string, VideoEnd>> videos;
};

TEST_F(PlatformTest, TheServerTellsTheTimeAndItsWeekStartsOnMonday) {
    EXPECT_EQ(fetch("/serverTime.php").body, R"({"TIME":"2026-03-08 23:59:59","VER":10303,"WEEK":7})");
    clock.advance(1s);
    // The slash in the query must not be taken for part of the path.
    EXPECT_EQ(fetch("/serverTime.php?a=/b").body, R"({"TIME":"2026-03-09 00:00:00","VER":10303,"WEEK":1})");

    const HttpResponse unknown = fetch("/elsewhere/serverTime.php");
    EXPECT_EQ(unknown.status, kHttpNotFound);
    EXPECT_FALSE(unknown.succeeded);
}

TEST_F(PlatformTest, CannedRepliesServeOnceEachEvenWhileTheServerIsDown) {
    int requests = 0;
    surroundings.onRequest = [&](const HttpRequest&) { ++requests; };
    surroundings.serverUp = false;
    // The file name must match in full: Time.php is passed over although serverTime.php ends with
    // it. The other two are used up in order, 500 and then 200, so the third request meets the
    // server that is down. All three are still counted as requests.
    surroundings.cannedReplies = {
        {"Time.php", 200, "other"}, {"serverTime.php", 500, "a"}, {"serverTime.php", 200, "b"}};
    EXPECT_EQ(fetch("/serverTime.php").status, 500);
    EXPECT_EQ(fetch("/serverTime.php?x=1").body, "b");
    EXPECT_FALSE(fetch("/serverTime.php").succeeded);
    EXPECT_EQ(requests, 3);
}

TEST_F(PlatformTest, ARequestSentFromAReplyIsAnsweredAFrameLater) {
    bool answered = false;
    // The inner request joins the queue while the frame is handing out replies, and must wait for
    // the next frame.
    platform->http().send({}, [&](const auto&) { platform->http().send({}, [&](const auto&) { answered = true; }); });
    run();
    EXPECT_FALSE(answered);
    run();
    EXPECT_TRUE(answered);
}

TEST_F(PlatformTest, ThePlayerStaysSignedInUnderOneIdUntilASignInFails) {
    games().signIn();
    EXPECT_FALSE(games().isSignedIn());
    run();
    const std::string id = games().playerId();
    ASSERT_NE(id, "");
    launch();
    EXPECT_EQ(games().playerId(), id);

    surroundings.signInSucceeds = false;
    signIn();
    EXPECT_FALSE(games().isSignedIn());
    surroundings.signInSucceeds = true;
    // Signing in would succeed again, but after a failure a restart does not try by itself. The id
    // outlives the failure, as the last line shows.
    launch();
    EXPECT_FALSE(games().isSignedIn());
    signIn();
    EXPECT_EQ(games().playerId(), id);
}

TEST_F(PlatformTest, BestScoresAndAchievementsLastAndBelongToTheirPlayer) {
    launch("ada");
    games().unlockAchievement("tooEarly");
    signIn();
    // The best score is neither the first nor the last, and is too large for 32 bits.
    for (const std::int64_t score : {5LL, 9'000'000'000LL, 7LL}) games().submitScore("PlayTime", score);
    // The repeated name must not add a second row, and the rows keep the order of unlocking. The
    // one unlocked before signing in is lost.
    for (const char* name : {"time100", "time10", "time100"}) games().unlockAchievement(name);

    launch("ada");
    games().showLeaderboard("PlayTime");
    games().getPlayerCenteredScores("PlayTime", 2, 2, 1);
    games().getPlayerCenteredScores("StageRankings", 2, 2, 1);
    run();
    EXPECT_THAT(shownRows, ElementsAre(Row{"ada", "9000000000"}));
    EXPECT_THAT(ranks, ElementsAre("1", ""));
    games().showAchievements();
    run();
    EXPECT_THAT(shownRows, ElementsAre(Row{"time100"}, Row{"time10"}));

    launch("bob");
    games().showAchievements();
    run();
    // Still held ada's rows before this, so it is empty only because the presenter was called with
    // an empty list.
    EXPECT_THAT(shownRows, IsEmpty());
}

TEST_F(PlatformTest, AVideoEndsOnceWhenItsTimeIsUpOrItIsClosed) {
    platform->secondVideoNetwork().show();
    platform->firstVideoNetwork().show();  // The screen is taken.
    // A video lasts 30 frames of a sixtieth of a second: nothing is reported after 29, and the
    // next frame ends it. The refused show adds no report of its own, neither now nor later.
    run(29);
    EXPECT_THAT(videos, IsEmpty());
    run();
    EXPECT_EQ(videos.size(), 1u);

    platform->firstVideoNetwork().show();
    platform->videoPlayer().close();
    run();
    EXPECT_FALSE(platform->videoPlayer().isPlaying());

    surroundings.videos = VideoSupply::None;
    platform->firstVideoNetwork().show();
    run(100);
    // Two reports for four calls to show: the one on a taken screen and the one without a supply
    // stay silent.
    EXPECT_THAT(videos, ElementsAre(std::pair("video", VideoEnd::Watched), std::pair("", VideoEnd::ClosedEarly)));
}

TEST_F(PlatformTest, AListenerThatHasLeftHearsNothing) {
    signIn();
    games().getPlayerCenteredScores("PlayTime", 2, 2, 1);
    platform->firstVideoNetwork().show();
    games().removeListener();
    platform->firstVideoNetwork().removeListener();
    // Far longer than the video needs, so a late report would have come by now.
    run(100);
    EXPECT_THAT(ranks, IsEmpty());
    EXPECT_THAT(videos, IsEmpty());
}

TEST_F(PlatformTest, NotificationsComeOnceWhenDueUnlessReplacedOrCancelled) {
    std::vector<std::string> shown;
    surroundings.notify = [&](const std::string& text) { shown.push_back(text); };
    const LocalNotification notification = platform->localNotification();
    // Due earlier than its replacement under the same id 1, so if it were still waiting it would
    // show up in the check after 9 seconds.
    notification.show("replaced", 5, 1);
    notification.show("due", 10, 1);
    notification.show("cancelled", 5, 2);
    notification.cancel(2);
    clock.advance(9s);
    run();
    EXPECT_THAT(shown, IsEmpty());
    clock.advance(1s);
    // The second frame would show the text again if it were not removed once shown.
    run(2);
    EXPECT_THAT(shown, ElementsAre("due"));
}

TEST_F(PlatformTest, InstallIdsAreFreshUuids) {
    const std::string id = platform->activity().guid();
    // The fixed 4 and the 8, 9, a or b after it mark a random UUID. Each call makes a new one, so
    // a caller that needs a lasting id must keep it.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(platform->activity().guid(), id);
}

TEST_F(PlatformTest, TheLanguageIsTheFirstPartOfTheLocale) {
    // The language ends at an underscore, hyphen or dot and is put in lower case. C and an empty
    // locale name no language, so they fall back to en.
    for (const auto& [locale, code] :
         {std::pair("ko_KR.UTF-8", "ko"), {"ZH-tw", "zh"}, {"C.UTF-8", "en"}, {"", "en"}}) {
        surroundings.locale = locale;
        EXPECT_EQ(platform->device().languageCode(), code);
    }
}

}  // namespace
}  // namespace kestrune
