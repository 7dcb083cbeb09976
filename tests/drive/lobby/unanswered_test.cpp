#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>

#include "drive/played_game.h"
#include "engine/core/json.h"
#include "lobby/online/cloud.h"
#include "lobby/panels/option_commands.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/lobby_clock.h"
#include "platform/server/game_server.h"
#include "platform/server/server_files.h"
#include "profile/save_record.h"
#include "support/late_game.h"

namespace kestrune::lobby {
namespace {

/// What a server does that is no answer. Those of status 200 reach it, which may tell the player another thing.
struct Fault {
    std::string name;
    int status;
    std::string body;
    bool isObject = false;  ///< Answers a request that needs no keys.
};
const Fault kFaults[]{
    {"down", 0, ""},
    {"500", 500, "<html>Internal Server Error</html>"},
    {"503", 503, ""},
    {"an empty 200", 200, ""},
    {"no JSON", 200, "<html>busy</html>"},
    {"JSON without its keys", 200, R"({"error":"database busy"})", true},
    {"JSON cut short", 200, R"({"TIME":"2026-03-09 10:00:00","BLOCK":1,"DB_Stage":1,"DB_Serv)"},
    {"JSON that is no object", 200, "[1]"},
    {"keys of the wrong types", 200,
     R"({"TIME":7,"BLOCK":"1","SAVETIME":[],"DB_GooglePlay_Time":"9","DB_Stage":"1","COUPON":5,"USEOK":"1"})", true},
    {"JSON too deep", 200, std::string(1 << 20, '[')},
};
bool reachesServer(const Fault& fault) {
    return fault.status == kHttpOk;
}
/// A body that is not JSON, which is the server's no where the request gives that a meaning.
bool saysNo(const Fault& fault) {
    return reachesServer(fault) && !parseJson(fault.body).ok;
}

constexpr const char* kCoupon = "DADAWN01";
constexpr int kCouponFamily = 5;
/// A status that asks for an upload.
constexpr const char* kBehind = R"({"DB_GooglePlay_Time":0})";

/// A late game with room for a summon, signed in, whose copy the built-in server holds.
class UnansweredRequests : public testing::Test, public drive::PlayedGame {
public:
    UnansweredRequests() {
        ProfileStore profile = game.profile();
        writeLateGame(profile);
        profile.SaveData(key::kServantId, 0, kInventorySlots);
        profile.SaveData(key::kArtifactId, 0, kInventorySlots);
        profile.SaveData(key::kCouponUsed, 0, kCouponFamily);
        std::ofstream(folder.path() / "coupons.txt") << kCoupon << " 1\n";
        EXPECT_TRUE(passes("launch\nuntil 3 key LogoInfo2\ntap 640 320"));
        enterLobby();
        EXPECT_TRUE(
            passes("button menuCallback 600\nbutton OptionCallback 1\nbutton OptionCallback 111\n"
                   "until 1 key PopUpText72\nbutton OptionCallback 25\nbutton menuCallback 4445\nwait 3"));
    }

    std::string playerId;

    GameTitle& lobby() { return dynamic_cast<GameTitle&>(*game.scene()); }
    /// The clock is stopped, so that only the server's replies change the profile.
    void enterLobby() {
        EXPECT_TRUE(game.waitUntil(5, [this] {
            const auto* scene = dynamic_cast<GameTitle*>(game.scene());
            return scene && game.takesInput() && scene->clock && scene->clock->knowsTime();
        }));
        lobby().clock->stopTicks();
    }

    /// Every field that an upload carries, but for the install id and the two that count the seconds played.
    std::set<std::string> deviceGame() {
        std::set<std::string> fields;
        std::istringstream record(buildSaveRecord(game.profile(), "", 0));
        for (std::string field; std::getline(record, field, '&');) {
            if (!field.starts_with("UUID=") && !field.starts_with("DB_GooglePlay_Time=") &&
                !field.starts_with("DB_SaveTime=")) {
                fields.insert(field);
            }
        }
        return fields;
    }
    /// The copy of the player's game and the coupon's count, as the server holds them.
    std::string serverCopy() {
        GameServer server(game.clock, folder.path());
        const auto ask = [&](std::string_view file, std::string_view query) {
            return server.answer({.url = fmt::format("{}/{}?{}", kServerBasePath, file, query)}).body;
        };
        return ask(server_file::kDownload, "DB_ID=" + playerId) +
               ask(fmt::format("{}TandRix.php", server_file::kCouponLookupStem), std::string("ID=") + kCoupon);
    }

    void answer(std::string_view file, int status, std::string body) {
        game.surroundings.cannedReplies.push_back({std::string(file), status, std::move(body)});
    }
    static std::string typed(std::string_view code) {
        std::string lines;
        for (const char key : code) lines += fmt::format("button OptionCallback {}\n", kCouponKeys.find(key) + 1);
        return lines;
    }
};

/// One request of the game, how it is made, and where the player who made it is told that it failed.
struct Request {
    const char* name;
    const char* file;  ///< Whose reply is the fault.
    std::function<void(UnansweredRequests&)> make;
    /// Where the player is told that nothing came, and where that the server said something else; none for a request
    /// that the game makes by itself.
    const char* toldUnreached;
    const char* toldNo;
    /// What would show had it been answered; none where nothing would.
    const char* success;
    /// Any JSON object answers it.
    bool needsKeys = true;
    /// What the player is told of the server's no about its record, one of several, split by "|": the game asks it
    /// again, and the server, which held the record all along, tells what it holds. None for a request that takes the
    /// no as any other reply.
    const char* toldSaysNo = nullptr;
};

TEST_F(UnansweredRequests, ChangeNothingAndAreToldWhereThePlayerAsked) {
    using Test = UnansweredRequests;
    // The server's copy is as far on as this game, or the game is a few seconds ahead.
    const char* kSavedOrNot = "key PopUpText72|key PopUpText70";
    const std::string openOptions = "button menuCallback 600\n";
    const Request requests[]{
        {"the lobby's clock", "serverTime.php", [](Test& test) { test.lobby().clock->setTimeVerData(); }, nullptr,
         nullptr, nullptr},
        {"the title's version check", "serverTime.php",
         [](Test& test) {
             EXPECT_TRUE(
                 test.passes("launch\nuntil 3 key LogoInfo2\nwait 0.5\nexpect not button UpdateLink 0\n"
                             "tap 640 320"));
             test.enterLobby();
         },
         nullptr, nullptr, "button UpdateLink 0"},
        {"a summon's check", "serverTime.php",
         [](Test& test) {
             EXPECT_TRUE(
                 test.passes("button menuCallback 900\nwait 0.5\nbutton ServantBuy 2\nbutton menuCallback 1002"));
         },
         "key CheckUnreachable", "key CheckUnusable", "button ServantCallback 4446", false},
        {"a save by hand", "GameSaveID_Get.php",
         [&](Test& test) {
             EXPECT_TRUE(test.passes(openOptions + "button OptionCallback 1\nbutton OptionCallback 111"));
         },
         "key SaveFailed", "key SaveUnusable", "key PopUpText72", true, kSavedOrNot},
        {"the load popup", "GameSaveID_Get.php",
         [&](Test& test) {
             // The popup asks only until it knows.
             EXPECT_TRUE(test.passes("launch\nuntil 3 key LogoInfo2\ntap 640 320"));
             test.enterLobby();
             EXPECT_TRUE(test.passes(openOptions + "button OptionCallback 21"));
         },
         "key ServerUnreachable", "key LoadStatusUnusable", "key PopUpText85", true, "key PopUpText85"},
        {"a record's creation", "GameSaveinit.php",
         [&](Test& test) {
             test.answer("GameSaveID_Get.php", kHttpOk, "");
             EXPECT_TRUE(test.passes(openOptions + "button OptionCallback 1\nbutton OptionCallback 111"));
         },
         "key SaveFailed", "key SaveUnusable", "key PopUpText72", false, kSavedOrNot},
        {"an upload by hand", "GameSaveSet.php",
         [&](Test& test) {
             test.answer("GameSaveID_Get.php", kHttpOk, kBehind);
             EXPECT_TRUE(test.passes(openOptions + "button OptionCallback 1\nbutton OptionCallback 111"));
         },
         "key SaveFailed", "key SaveUnusable", "key PopUpText72", true, kSavedOrNot},
        {"an upload after a summon", "GameSaveSet_Summon.php",
         [](Test& test) {
             test.answer("GameSaveID_Get.php", kHttpOk, kBehind);
             test.lobby().cloud->saveAfterSummon();
             test.game.wait(2.5);
         },
         nullptr, nullptr, nullptr},
        {"a load", "GameSaveGet.php",
         [&](Test& test) {
             EXPECT_TRUE(test.passes(openOptions + "button OptionCallback 21\nuntil 1 key PopUpText85\n"
                                                   "button OptionCallback 22"));
         },
         "key LoadUnreachable", "key LoadFailed", "scene Logo"},
        {"a coupon's lookup", "getCouponTandRix.php",
         [&](Test& test) {
             EXPECT_TRUE(
                 test.passes(openOptions + "button OptionCallback 2\n" + typed(kCoupon) + "button OptionCallback 777"));
         },
         "key CouponUnreachable", "key PopUpText73", "button menuCallback 4447"},
        {"a coupon's use report", "editCouponTandRix.php",
         [&](Test& test) {
             EXPECT_TRUE(
                 test.passes(openOptions + "button OptionCallback 2\n" + typed(kCoupon) + "button OptionCallback 777"));
         },
         "key CouponUnreachable", "key CouponUseUnconfirmed", "button menuCallback 4447"},
    };

    const std::set<std::string> device = deviceGame();
    const std::string server = serverCopy();
    for (const Request& request : requests) {
        for (const Fault& fault : kFaults) {
            if (fault.isObject && !request.needsKeys) continue;
            SCOPED_TRACE(fmt::format("{}, {}", request.name, fault.name));
            answer(request.file, fault.status, fault.body);
            request.make(*this);
            game.wait(1);
            EXPECT_TRUE(passes(fmt::format("expect request \"{}\"", request.file)));
            EXPECT_THAT(game.surroundings.cannedReplies, testing::IsEmpty());
            std::vector<std::string> changed;
            std::ranges::set_symmetric_difference(deviceGame(), device, std::back_inserter(changed));
            EXPECT_THAT(changed, testing::IsEmpty());
            EXPECT_EQ(serverCopy(), server);
            EXPECT_TRUE(passes("expect scene GameTitle"));
            const bool askedAgain = saysNo(fault) && request.toldSaysNo;
            if (request.success && !askedAgain) {
                EXPECT_TRUE(passes(fmt::format("expect not {}", request.success)));
            }
            const char* told = askedAgain ? request.toldSaysNo : request.toldUnreached;
            if (reachesServer(fault) && !askedAgain) told = request.toldNo;
            if (told) {
                std::istringstream alternatives(told);
                bool toldOne = false;
                for (std::string each; std::getline(alternatives, each, '|');) {
                    toldOne = toldOne || passes(fmt::format("expect {}", each));
                }
                EXPECT_TRUE(toldOne) << told;
            } else {
                EXPECT_TRUE(
                    passes("expect not key SaveFailed\nexpect not key SaveUnusable\nexpect not key CheckUnreachable\n"
                           "expect not key CheckUnusable"));
            }
            // Whatever is open goes, and so does the toast.
            game.surroundings.cannedReplies.clear();
            for (int press = 0; press < 5 && !passes("expect key MenuString11"); ++press) game.back();
            EXPECT_TRUE(passes("back\nwait 3\nexpect not key MenuString11"));
        }
    }
}

TEST_F(UnansweredRequests, LeaveANewInstallAtItsTerms) {
    game.reinstall();
    ASSERT_TRUE(passes("launch\nuntil 3 button Agreement 2"));
    const std::set<std::string> device = deviceGame();
    const std::string server = serverCopy();
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        answer("GameSaveGet.php", fault.status, fault.body);
        EXPECT_TRUE(passes("button GetGameCenterLoad 0\nwait 1\nexpect request GameSaveGet.php\nexpect scene Logo"));
        EXPECT_THAT(game.surroundings.cannedReplies, testing::IsEmpty());
        EXPECT_EQ(deviceGame(), device);
        EXPECT_EQ(serverCopy(), server);
        EXPECT_TRUE(passes(reachesServer(fault) ? "expect key LogoInfo7" : "expect key LoadUnreachable"));
        EXPECT_TRUE(passes("wait 3\nexpect button Agreement 2"));
    }
}

}  // namespace
}  // namespace kestrune::lobby
