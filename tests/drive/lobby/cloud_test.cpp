/*
 * Saves a late game to the server and brings it back, and checks when a save may replace what the
 * server holds. CloudPlayer starts a game with a full profile and stops the lobby clock, so that
 * its values can be compared before and after. The round trip runs once with the default server
 * argument and once against LoopbackServer, which puts the same GameServer behind real HTTP. The
 * CloudSave tests instead feed canned replies and watch the requests that go out.
 */
#include "lobby/online/cloud.h"

#include <httplib.h>

#include <thread>

#include "drive/played_game.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/lobby_clock.h"
#include "platform/server/game_server.h"
#include "profile/save_record.h"
#include "support/late_game.h"

namespace kestrune::lobby {
namespace {

using namespace std::chrono_literals;

constexpr const char* kStatus = "GameSaveID_Get.php";
constexpr const char* kCreate = "GameSaveinit.php";
// Requests are counted by a search for the file name within the URL. This name is not part of
// "GameSaveSet_Summon.php", so the two uploads are counted apart.
constexpr const char* kUpload = "GameSaveSet.php";
constexpr const char* kDownload = "GameSaveGet.php";
const std::string kOpenOptions = "button menuCallback 600\nwait 0.5\n";

/// The built-in server behind a real port.
class LoopbackServer {
public:
    LoopbackServer() {
        const auto relay = [this](const httplib::Request& request, httplib::Response& response) {
            // httplib answers requests on several threads, while the game server and its clock are
            // shared by them.
            const std::scoped_lock lock(mutex_);
            // The target still has its query string, which the path alone would lose.
            const ServerReply reply = server_.answer({.url = request.target, .body = request.body});
            response.status = reply.status;
            response.body = reply.body;
        };
        // Read by hand, because the library refuses a form as long as a late game's.
        const auto relayPost = [relay](httplib::Request request, httplib::Response& response,
                                       const httplib::ContentReader& read) {
            // The reader hands over the body in pieces. The comma yields true after each append,
            // which asks for the next piece. The request is taken by value so that its body can be
            // filled here.
            read([&](const char* bytes, std::size_t count) { return request.body.append(bytes, count), true; });
            relay(request, response);
        };
        http_.Get(".*", relay).Post(".*", relayPost);
        // Binding comes before the thread starts, so that the port is known here. The constructor
        // then returns only once the server is running, and a player may connect at once.
        address = "http://127.0.0.1:" + std::to_string(http_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind return; without it the join of the listener thread would wait
    // forever.
    ~LoopbackServer() { http_.stop(); }

    std::string address;

private:
    // Noon on 4 March 2026, the time that the messages in saveDeleteAndRestore name. It stands
    // before the server, which is constructed with it.
    VirtualClock clock_{std::chrono::sys_days(2026y / 3 / 4) + 12h};
    GameServer server_{clock_, {}};
    std::mutex mutex_;
    httplib::Server http_;
    // Declared last and so destroyed first: the thread is joined while the server, the mutex and
    // the HTTP object that it uses still exist.
    std::jthread listener_;
};

struct CloudPlayer : drive::PlayedGame {
    explicit CloudPlayer(std::string server = "") : PlayedGame(gameScenes(), std::move(server)) {
        ProfileStore profile = game.profile();
        // Written before the launch, so that the game starts from the late profile. Failures are
        // reported with EXPECT, since ASSERT cannot return from a constructor.
        writeLateGame(profile);
        EXPECT_TRUE(passes("launch\nuntil 3 key LogoInfo2\ntap 640 320"));
        enterLobby();
    }

    GameTitle& lobby() { return dynamic_cast<GameTitle&>(*game.scene()); }
    /// The clock is stopped, so that only the cloud changes the profile.
    void enterLobby() {
        // Right after a launch or a restore the scene may be another one, or its clock may be
        // missing or not yet know the time; each of these counts as not ready.
        EXPECT_TRUE(waitFor([this] {
            const auto* scene = dynamic_cast<GameTitle*>(game.scene());
            return scene && game.takesInput() && scene->clock && scene->clock->knowsTime();
        }));
        lobby().clock->stopTicks();
    }
    /// Gives a real server the time to answer.
    bool waitFor(const std::function<bool()>& holds) {
        // A failed poll sleeps half a millisecond of real time, and the comma then yields false so
        // that the waiting goes on. A condition that holds costs no sleep.
        return game.waitUntil(120, [&] { return holds() || (std::this_thread::sleep_for(500us), false); });
    }
    bool waitForScreen(const std::string& condition) {
        return waitFor([&] { return passes("expect " + condition); });
    }
    bool asked(const std::string& text) { return passes("expect request \"" + text + '"'); }
    /// Every value that an upload carries, but for the install id.
    std::string values() {
        const std::string record = buildSaveRecord(game.profile(), "", 0);
        // Cuts at the last "&UUID=". If there were none, rfind would give npos and the whole
        // record would be kept.
        return record.substr(0, record.rfind("&UUID="));
    }

    void save() { lobby().cloud->saveByHand(); }
    void load() { lobby().cloud->GetGameCenterLoad(); }
};

void saveDeleteAndRestore(CloudPlayer& player) {
    const std::string saved = player.values();
    // A restore shows by the game no longer taking input. The values are compared in that state,
    // before enterLobby waits for the lobby to come up again.
    const auto isRestored = [&] { return !player.game.takesInput(); };
    ASSERT_TRUE(player.passes(kOpenOptions + "button OptionCallback 1\nbutton OptionCallback 111"));
    ASSERT_TRUE(player.waitForScreen("text \"Saved on 260304 at 12:00.\""));

    // The database goes together with its SQLite side files and the second copy. A file left
    // behind could bring the old values back without the cloud.
    for (const char* file : {"store.db", "store.db-wal", "store.db-shm", "store.good.db"}) {
        remove(player.folder.path() / file);
    }
    // Stage 0 shows that the profile is really empty before the restore is asked for on the title.
    ASSERT_TRUE(player.passes(R"(launch
        until 3 button Agreement 2
        expect profile DB_Stage 0 == 0
        button GetGameCenterLoad 0)"));
    ASSERT_TRUE(player.waitFor(isRestored));
    EXPECT_EQ(player.values(), saved);
    player.enterLobby();

    // Spoils three values in the running game, so that the second restore, from the options, has
    // something to put right.
    ASSERT_TRUE(player.passes("profile DB_GOLD 0 1\nprofile DB_Servant 100 0\nprofile DB_StageStar 7 0"));
    ASSERT_TRUE(player.passes(kOpenOptions + "button OptionCallback 21"));
    ASSERT_TRUE(player.waitForScreen("text \"Saved on 260304 at 12:00\\nIt is now\""));
    ASSERT_TRUE(player.passes("button OptionCallback 22"));
    ASSERT_TRUE(player.waitFor(isRestored));
    EXPECT_EQ(player.values(), saved);
    EXPECT_TRUE(player.passes("expect flag EventDifficulty2 == 5\nexpect flag EventGoddessLv1 == 90"));
    player.enterLobby();
}

TEST(CloudTrip, GivesBackEveryValueOfALateGame) {
    CloudPlayer player;
    saveDeleteAndRestore(player);
}

TEST(CloudTrip, DoesSoOverRealHttp) {
    // Declared before the player, so that it outlives the game that talks to it.
    LoopbackServer server;
    CloudPlayer player(server.address);
    saveDeleteAndRestore(player);
}

struct CloudSave : testing::Test, CloudPlayer {
    void saveWithStatus(const std::string& status) {
        // Replaces the whole list of replies, so none is left over from an earlier call.
        game.surroundings.cannedReplies = {{kStatus, kHttpOk, status}};
        save();
        game.wait(0.5);
    }
    int countRequests(const char* file, const std::function<void()>& action) {
        int count = 0;
        // The counter is a local, so the earlier handler has to be put back before this returns.
        // Until then that handler is not called. The count covers the action and the half second
        // after it.
        const auto before = std::exchange(game.surroundings.onRequest, [&](const HttpRequest& request) {
            count += request.url.find(file) != std::string::npos;
        });
        action();
        game.wait(0.5);
        game.surroundings.onRequest = before;
        return count;
    }
};

TEST_F(CloudSave, UploadsOnlyOverLessPlayTimeButAtFirstOverAsMuch) {
    const int played = game.profile().LoadData(key::kPlayTime);
    const auto status = [](int seconds) { return fmt::format(R"({{"DB_GooglePlay_Time":{}}})", seconds); };
    // With the flag at 1, an equal play time on the server is already enough to refuse: of played
    // - 1, played and played + 1, only the first is overwritten.
    game.profile().set(flag::kGameLoad, 1);
    for (const int seconds : {played, played + 1}) {
        saveWithStatus(status(seconds));
        EXPECT_TRUE(passes("expect key PopUpText70\nwait 3\nexpect not key PopUpText70"));
        EXPECT_FALSE(asked(kUpload));
    }
    EXPECT_GT(countRequests(kUpload, [&] { saveWithStatus(status(played - 1)); }), 0);

    // A new install, or a restore. A longer game is never replaced, and the check stays the first until it uploads.
    game.profile().set(flag::kGameLoad, 0);
    EXPECT_EQ(countRequests(kUpload, [&] { saveWithStatus(status(played + 1)); }), 0);
    EXPECT_TRUE(passes("expect key ServerCopyPlayedFurther\nexpect flag GAMELOAD == 0\nwait 3"));
    // With the flag at 0 an equal play time is accepted, and this upload sets the flag to 1.
    EXPECT_EQ(countRequests(kUpload, [&] { saveWithStatus(status(played)); }), 1);
    EXPECT_TRUE(passes("expect not key ServerCopyPlayedFurther\nexpect flag GAMELOAD == 1"));
}

TEST_F(CloudSave, ABlockedAccountGoesBackToTheTitle) {
    // A play time of 0 is the least a server can report, so it is the block and not a longer game
    // that stops the upload.
    saveWithStatus(R"({"BLOCK":2,"DB_GooglePlay_Time":0})");
    EXPECT_FALSE(asked(kUpload));
    EXPECT_TRUE(passes("expect scene Logo\nexpect flag BLOCK == 1\nuntil 3 key LogoInfo3"));
}

TEST_F(CloudSave, CreatesTheRecordOnceInAConversation) {
    for (int turn = 0; turn < 3; ++turn) {
        game.surroundings.cannedReplies.push_back({kCreate, kHttpOk, "{}"});
    }
    EXPECT_EQ(countRequests(kCreate, [&] { save(); }), 1);
    EXPECT_TRUE(passes("expect not key PopUpText72"));
}

TEST_F(CloudSave, SummonsInARowEndInOneQuietUpload) {
    lobby().cloud->saveAfterSummon();
    game.wait(1.5);
    lobby().cloud->saveAfterSummon();
    game.wait(1.5);
    // 3.0 have passed since the first summon and 1.5 since the second. The one upload must fall
    // into the next 1.0, half of it waited in the action and half in countRequests.
    EXPECT_FALSE(asked(kStatus));
    EXPECT_EQ(countRequests("GameSaveSet_Summon.php", [&] { game.wait(0.5); }), 1);
    EXPECT_TRUE(passes("expect not key PopUpText72"));
    EXPECT_EQ(countRequests(kUpload, [&] { save(); }), 1);
}

TEST_F(CloudSave, ALateReplyDoesNotTouchTheRestoredGame) {
    save();
    game.wait(0.5);
    const std::string saved = values();
    // Two days on, so that a time reply would have something to change if it were still applied.
    // It is asked for after the load has begun.
    game.clock.advance(48h);
    load();
    lobby().clock->setTimeVerData();
    game.step();
    EXPECT_EQ(values(), saved);
}

TEST_F(CloudSave, OnlyAJsonObjectConfirmsASummon) {
    int confirmed = 0;
    for (const char* body : {"", "{\"TIME\":", "[1]", "500", "{}"}) {
        // Runs before each body and so judges the ones before it. The object comes last and is
        // judged after the loop.
        EXPECT_EQ(confirmed, 0);
        game.surroundings.cannedReplies = {{"serverTime.php", kHttpOk, body}};
        lobby().server.getServentData([&] { ++confirmed; });
        game.step();
    }
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace kestrune::lobby
