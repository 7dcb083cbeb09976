/*
 * Plays the coupon keyboard of the options against a server whose codes and use counts are listed
 * in coupons.txt. A new code goes out as a lookup to getCouponTandRix.php, then as a raised count
 * to editCouponTandRix.php, and the goods are paid and the family's slot in DB_COUPON is set once
 * the second answer confirms the use. answer() sets the reply of one script, so either step can
 * fail by itself.
 */
#include <fmt/core.h>

#include <fstream>

#include "lobby/panels/option_commands.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

class CouponsTest : public PlayedLobby {
protected:
    // Starts from no gems, since the tests compare DB_CASH 0 with exact sums. ASSERT_TRUE cannot
    // stand in a constructor because it returns from the function on failure, hence EXPECT_TRUE.
    CouponsTest() { EXPECT_TRUE(passes("profile DB_CASH 0 0\nbutton menuCallback 600\nbutton OptionCallback 2")); }

    // Each line holds a code and its use count. Opening the stream empties the file, so a call
    // replaces the former list, and the temporary closes at the end of the statement, so the text
    // is written before the next step.
    void list(const char* codes) { std::ofstream(folder.path() / "coupons.txt") << codes; }

    void type(std::string_view code) {
        // A key's tag is its place in kCouponKeys plus one. Codes may hold only characters found
        // there: for others find gives npos, and adding one wraps to 0.
        for (const char key : code) game.press({kOptionCallback, kCouponKeys.find(key) + 1});
    }

    /// Types the code once the last toast has gone, and waits for the whole conversation.
    void redeem(std::string_view code) {
        game.wait(3);
        type(code);
        game.press({kOptionCallback, CouponTag::Send});
        game.wait(0.3);
    }

    void answer(std::string_view file, int status, std::string body) {
        // The body becomes a quoted argument of the script, so each quote in it gets a backslash.
        // The insertion moves the quote one place on, so the search resumes two places further; a
        // step of one would find the same quote for ever.
        for (std::size_t at = 0; (at = body.find('"', at)) != std::string::npos; at += 2) body.insert(at, "\\");
        EXPECT_TRUE(passes(fmt::format("reply {} {} \"{}\"", file, status, body)));
    }
    // Sets the lookup's reply alone; the answer to a use still depends on the listed codes.
    void answerLookUp(int status, std::string body) { answer("getCouponTandRix.php", status, std::move(body)); }
};

TEST_F(CouponsTest, EachFamilyPaysOnce) {
    using enum Good;
    const std::pair<std::string, RewardList> families[]{
        {"Y1", {{ticket(1), 1}, {ticket(2), 5}, {Gold, 200000}}},
        {"D3", {{Gems, 50}, {ticket(2), 1}}},
        {"ST", {{Honor, 300000}}},
        {"DK", {{Gems, 100}, {ticket(1), 1}}},
        {"D8", {{Gems, 100}}},
        {"DA", {{Gems, 300}}},
        {"D4", {{ticket(2), 3}}},
        {"DP", {{ticket(1), 3}}},
        {"DV", {{Gold, 100000}}},
        {"D2", {{Gold, 300000}}},
        {"RP", {{Gems, 500}, {ticket(5), 6}}},
    };
    Treasury& treasury = lobby().treasury;
    // The index is also the slot in DB_COUPON, so the rows must stay in slot order: Y1 is 0, DA is
    // 5, RP is 10.
    for (int index = 0; const auto& [prefix, grant] : families) {
        SCOPED_TRACE(prefix);
        // Y1 and RP are paid from a count of 0, whereas a lookup that reports 0 for DA ends in
        // PopUpText74, so the other families start with 3.
        const int uses = prefix == "Y1" || prefix == "RP" ? 0 : 3;
        list(fmt::format("{0}DAWN01 {1}\n{0}DAWN02 {1}\n", prefix, uses).c_str());
        // Crediting the negative of a balance empties it, so at the end it must equal the grant,
        // and a second payment would show.
        for (const Goods& goods : grant) treasury.credit({goods.kind, -treasury.balance(goods.kind)});

        redeem(prefix + "DAWN01");
        EXPECT_TRUE(
            passes(fmt::format("expect request \"editCouponTandRix.php?COUPON={}DAWN01&USEOK={}&NAME=Guest_ID\"\n"
                               "expect profile DB_COUPON {} == 1\nbutton menuCallback 4447",
                               prefix, uses + 1, index++)));
        // The slot set by the first code is enough to refuse the second, so no request for it
        // leaves the game.
        redeem(prefix + "DAWN02");
        EXPECT_TRUE(passes("expect key PopUpText47\nexpect not request DAWN02"));
        for (const Goods& goods : grant) EXPECT_EQ(treasury.balance(goods.kind), goods.amount);
    }
}

TEST_F(CouponsTest, TheKeyboardTakesTheOptionsTags) {
    // Tag 37 removes the M. Tag 5 then types a 5 and leaves OptionBgm at 0, while after 444 the
    // same tag turns OptionBgm to 1.
    type("QP0ALZM");
    EXPECT_TRUE(passes(R"(button OptionCallback 37
        send OptionCallback 5
        expect text QP0ALZ5
        expect flag OptionBgm == 0
        button OptionCallback 777
        expect not text QP0ALZ5
        expect not request getCoupon
        expect key PopUpText68
        button OptionCallback 37
        button OptionCallback 444
        button OptionCallback 5
        expect flag OptionBgm == 1)"));
}

TEST_F(CouponsTest, ABadLookUpPaysNothing) {
    struct Case {
        int status;
        std::string body;
        const char* condition;
    };
    // The typed code is the same in each row, but the COUPON in the answer decides the family, as
    // the HG row shows by going to another script. A failed status outweighs a well-formed body.
    // The count must be a usable number: "5" in quotes and 1e99 are refused, and -1 goes on as
    // USEOK=0.
    const Case cases[]{
        {200, "", "key PopUpText73"},
        {200, R"({"COUPON":"RPDAWN01","USE)", "key PopUpText73"},
        {500, R"({"COUPON":"RPDAWN01","USEOK":0})", "key CouponUnreachable"},
        {503, "", "key CouponUnreachable"},
        {200, R"({"COUPON":"RPDAWN01","USEOK":"5"})", "key PopUpText73"},
        {200, "[1]", "key PopUpText73"},
        {200, R"({"error":"database busy"})", "key PopUpText73"},
        {200, R"({"COUPON":")" + std::string(100'000, 'R') + "\"}", "key PopUpText73"},
        {200, R"({"COUPON":"RPDAWN01","USEOK":1e99})", "key PopUpText73"},
        {200, R"({"COUPON":"DADAWN01","USEOK":0})", "key PopUpText74"},
        {200, R"({"COUPON":"RPDAWN01","USEOK":-1})", "request USEOK=0"},
        {200, R"({"COUPON":"HGDAWN01234","USEOK":1})", "request editCouponMobi.php"},
        {200, R"({"COUPON":"D8DAWN01","USEOK":1})", "key PopUpText47"},
    };
    // Slot 4 belongs to D8, so the last row finds its family already paid.
    game.profile().SaveData(key::kCouponUsed, 1, 4);
    // The server counts each use that these answers report, so that what follows is up to the lookup alone.
    list("DADAWN01 0\nRPDAWN01 0\nD8DAWN01 1\n");
    for (const auto& [status, body, condition] : cases) {
        answerLookUp(status, body);
        redeem("RPDAWN01");
        EXPECT_TRUE(passes(fmt::format("expect {}\nexpect profile DB_CASH 0 == 0", condition))) << body.substr(0, 50);
    }
    ASSERT_TRUE(passes("server down"));
    redeem("RPDAWN01");
    EXPECT_TRUE(passes("expect key CouponUnreachable\nexpect profile DB_COUPON 10 == 0"));
}

TEST_F(CouponsTest, CodesSentWhileOneIsOutWaitTheirTurn) {
    list("DADAWN01 1\nD8DAWN01 1\nDKDAWN01 1\nD3DAWN01 1\nD3DAWN02 1\n");
    // All within one frame, so before any reply.
    const auto sendAtOnce = [this](std::initializer_list<std::string_view> codes) {
        for (const std::string_view code : codes) {
            for (const char key : code) game.scene()->dispatch({kOptionCallback, kCouponKeys.find(key) + 1});
            game.scene()->dispatch({kOptionCallback, CouponTag::Send});
        }
    };
    sendAtOnce({"DADAWN01", "D8DAWN01", "DKDAWN01"});
    // The first code is already out, so only the other two are shown as waiting. Once all three
    // are through, 300 + 100 + 100 gems make the 500.
    EXPECT_TRUE(passes(R"(expect text "Waiting to be sent: D8DAWN01, DKDAWN01"
        expect not request ID=D8DAWN01
        wait 1
        expect request "editCouponTandRix.php?COUPON=D8DAWN01&USEOK=2"
        expect request "editCouponTandRix.php?COUPON=DKDAWN01&USEOK=2"
        expect profile DB_CASH 0 == 500
        expect not text "Waiting to be sent")"));
    // A code of the family that the one before has just paid is refused, and nothing is paid twice.
    game.wait(3);
    sendAtOnce({"D3DAWN01", "D3DAWN02"});
    // The family is checked when a queued code's turn comes: D3DAWN01 pays 50 gems and sets slot
    // 1, and D3DAWN02 then stops at that slot.
    EXPECT_TRUE(passes(R"(wait 1
        expect key PopUpText47
        expect not request ID=D3DAWN02
        expect profile DB_CASH 0 == 550
        expect profile DB_COUPON 1 == 1)"));
}

TEST_F(CouponsTest, PaysOnlyOnceTheServerHasConfirmedTheUse) {
    list("DADAWN01 1\n");
    // No answer at all, errors, an answer that is not the plain one, and answers that confirm no such use: the
    // server's refusal, nothing, a broken answer, another code, a lower count, and a count that is no number.
    const std::pair<int, std::string> refusals[]{
        {0, ""},
        {500, ""},
        {404, ""},
        {500, R"({"COUPON":"DADAWN01","USEOK":2})"},
        {204, ""},
        {200, ""},
        {200, "{}"},
        {200, R"({"COUPON":"DADAWN01","USE)"},
        {200, R"({"COUPON":"D8DAWN01","USEOK":2})"},
        {200, R"({"COUPON":"DADAWN01","USEOK":1})"},
        {200, R"({"COUPON":"DADAWN01","USEOK":"2"})"},
    };
    // Each round sends the same code again, which works only because a refused use leaves slot 5
    // at 0.
    for (const auto& [status, body] : refusals) {
        SCOPED_TRACE(fmt::format("{} {}", status, body));
        answer("editCouponTandRix.php", status, body);
        redeem("DADAWN01");
        // Without an answer the server may yet have counted the use, so the player is not told it was refused.
        const char* told = status / 100 == 2 ? "CouponUseUnconfirmed" : "CouponUnreachable";
        EXPECT_TRUE(passes(fmt::format(R"(expect request "editCouponTandRix.php?COUPON=DADAWN01&USEOK=2"
            expect key {}
            expect profile DB_CASH 0 == 0
            expect profile DB_COUPON 5 == 0)",
                                       told)));
    }
    // Others may have used the code meanwhile.
    answer("editCouponTandRix.php", 200, R"({"COUPON":"DADAWN01","USEOK":7})");
    // The use asks for a count of 2, and a confirmed 7 is accepted too, unlike the lower count of
    // 1 among the refusals.
    redeem("DADAWN01");
    EXPECT_TRUE(passes("expect profile DB_CASH 0 == 300\nexpect profile DB_COUPON 5 == 1"));
}

}  // namespace
}  // namespace kestrune::lobby
