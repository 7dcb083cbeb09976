/*
 * Asks the built-in server for its save and coupon pages by URL and body, and compares the replies
 * as text. The helpers save and coupon also demand a successful status, so a test that expects
 * another one calls ask. A restart builds a new server over the same folder and clock, so whatever
 * it still knows must have come from disk.
 */
#include "platform/server/game_server.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace kestrune {
namespace {

using namespace std::chrono;

struct BuiltInServer : testing::Test {
    void restart() { server.emplace(clock, folder.path()); }
    ServerReply ask(const std::string& file, const std::string& body = "") {
        return server->answer({.url = "http://host/kestrune/" + file, .body = body});
    }
    std::string save(const std::string& file, const std::string& body = "") {
        return bodyOf(ask("KestruneData1_1_6/GameSave" + file, body));
    }
    std::string coupon(const std::string& file) { return bodyOf(ask("KestruneCoupon/" + file)); }
    static std::string bodyOf(const ServerReply& reply) {
        EXPECT_EQ(reply.status, kHttpOk);
        return reply.body;
    }

    TemporaryFolder folder;
    // SAVETIME holds year, month, day and hour in two digits each, so this start gives 26030409,
    // and one hour later 26030410.
    VirtualClock clock{sys_days(2026y / March / 4) + 9h};
    std::optional<GameServer> server{std::in_place, clock, folder.path()};
};

TEST_F(BuiltInServer, KeepsOneCopyForEachPlayerWhoHasAnEntry) {
    // Decodes to a quote, a semicolon, a space and an ampersand after the a. The fields must be
    // split before they are decoded, or %26 would cut the id short.
    const std::string id = "a%27%3B%20DROP%26";
    const std::string record = "DB_ID=" + id + "&Nickname='%22%26'&DB_GooglePlay_Time=50&L='1z-2'&N='7'&UUID='u'";
    // Until init has made an entry, reading and saving both get an empty reply, and an empty id
    // makes no entry.
    EXPECT_EQ(save("ID_Get.php?DB_ID=" + id), "");
    EXPECT_EQ(save("Set.php", record), "");
    EXPECT_EQ(save("init.php?memid="), "");

    EXPECT_EQ(save("init.php?memid=" + id), "{}");
    EXPECT_EQ(save("ID_Get.php?DB_ID=" + id), R"({"BLOCK":0,"DB_GooglePlay_Time":0,"SAVETIME":0,"UUID":""})");
    EXPECT_EQ(save("Get.php?DB_ID=" + id), "");

    EXPECT_EQ(save("Set.php", "DB_ID=" + id + "&Old=1"), R"({"SAVETIME":26030409})");
    clock.advance(1h);
    EXPECT_EQ(save("Set_Summon.php", record), R"({"SAVETIME":26030410})");
    EXPECT_EQ(save("init.php?memid=" + id), "");
    // The quote is never closed, so the save is refused; the replies after the restart still show
    // the earlier copy and its time.
    EXPECT_EQ(save("Set.php", "DB_ID=" + id + "&L='1z"), "");

    restart();
    EXPECT_EQ(save("ID_Get.php?DB_ID=" + id), R"({"BLOCK":0,"DB_GooglePlay_Time":50,"SAVETIME":26030410,"UUID":"u"})");
    // %61 is another way to write a, so this must find the same player, while the bare id a
    // further down is only a beginning and must find none.
    EXPECT_EQ(save("Get.php?x&DB_ID=%61" + id.substr(1)),
              R"({"BLOCK":0,"DB_GooglePlay_Time":50,"DB_ID":"a'; DROP&","L":"1z-2","N":"7","Nickname":"\"&",)"
              R"("SAVETIME":26030410,"UUID":"u"})");
    EXPECT_EQ(save("Get.php?DB_ID=a"), "");
}

TEST_F(BuiltInServer, DoesNotConfirmWhatItCouldNotStore) {
    const auto blocked = folder.path() / "blocked";
    std::ofstream(blocked) << "a file, where a folder should be";
    server.emplace(clock, blocked);
    EXPECT_EQ(ask("KestruneData1_1_6/GameSaveinit.php?memid=a").status, kHttpServerError);
}

TEST_F(BuiltInServer, KnowsOnlyTheListedCouponsAndCountsTheirUses) {
    EXPECT_EQ(coupon("getCouponTandRix.php?ID=Y1ABCDEF"), "");
    // Written while the server runs, so the list must be noticed without a restart. It mixes line
    // endings, has a blank line, and gives the second code 4 uses already.
    std::ofstream(folder.path() / "coupons.txt") << "Y1ABCDEF\r\n\nD3ABCDEFG 4\n";
    EXPECT_EQ(coupon("getCouponTandRix.php?ID=Y1ABCDEF"), R"({"COUPON":"Y1ABCDEF","USEOK":0})");
    EXPECT_EQ(coupon("getCouponDayquest.php?ID=D3ABCDEFG"), R"({"COUPON":"D3ABCDEFG","USEOK":4})");
    EXPECT_EQ(coupon("getCouponTandRix.php?ID="), "");
    EXPECT_EQ(coupon("editCouponTandRix.php?COUPON=Y1UNKNOW&USEOK=1&NAME=n"), "");
    EXPECT_EQ(ask("KestruneCoupon/getCouponOther.php?ID=Y1ABCDEF").status, kHttpNotFound);

    coupon("editCouponTandRix.php?COUPON=Y1ABCDEF&USEOK=1&NAME=n");
    // Reporting 0 must not wipe out the use counted just before.
    coupon("editCouponTandRix.php?COUPON=Y1ABCDEF&USEOK=0&NAME=n");
    restart();
    EXPECT_EQ(coupon("getCouponTandRix.php?ID=Y1ABCDEF"), R"({"COUPON":"Y1ABCDEF","USEOK":1})");
}

}  // namespace
}  // namespace kestrune
