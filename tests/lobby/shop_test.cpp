/*
 * Trades through the running shop and compares everything the player holds before and after. Each
 * table lists prices and goods in the order of the button tags, so a row's position decides which
 * button is pressed. `expectTrade` does the work for all the tables: it sets the balance, tries
 * the offer, accepts it and compares `holdings`.
 */
#include <fmt/core.h>

#include "drive/game/screen.h"
#include "lobby/panels/shop_commands.h"
#include "profile/amounts.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

using enum Good;
using testing::Contains;
using testing::IsSupersetOf;

using Holdings = std::map<Good, int>;

class ShopTest : public PlayedLobby {
protected:
    // The fixture is built anew for each test, so each one starts with the shop open on the
    // exchange rows.
    ShopTest() {
        game.press({kMenu, MenuTag::OpenShop});
        game.wait(0.3);
    }

    /// Every good that the player has some of.
    Holdings holdings() {
        Holdings held;
        for (Good kind = Stars; kind <= soulsOf(KnightKind::Petrel); kind = kind + 1) {
            // Counted here too, one stone would show under two kinds, while `expectTrade` expects
            // a change in one.
            if (kind >= SecondTicketB && kind <= SecondTicketSS) continue;  // the same stones again
            // Goods with a balance of zero get no entry, and the comparison in `expectTrade`
            // relies on that.
            if (const int amount = lobby().treasury.balance(kind)) held[kind] = amount;
        }
        // Bought items lie in inventory slots, not in the treasury. Id 1001 counts as `first`
        // itself and 1003 as `first + 2`, so the item goods must follow each other in the order of
        // their ids.
        for (const auto& [units, first] :
             {std::pair{&lobby().party.servants, ServantItemB}, {&lobby().party.artifacts, ArtifactItemB}}) {
            for (int slot = 1; slot <= kInventorySlots; ++slot) {
                if (const int id = (*units)[slot].id; id > 1000) ++held[first + (id - 1001)];
            }
        }
        return held;
    }

    std::vector<std::string> textsOfRow(int tag) {
        std::vector<std::string> texts;
        // The labels of a row are siblings of its button, so the search goes up to the parent and
        // reads its direct children.
        for (const auto& node : drive::pressableButton(game, {kShopCallback, tag})->parent()->children()) {
            if (const auto* label = dynamic_cast<const Label*>(node.get())) texts.push_back(label->text());
        }
        return texts;
    }

    /// One short of the price is refused. With the price, exactly that goes and exactly the goods come. `press` is
    /// how the offer is made: "button", or "send" for one that no row shows.
    void expectTrade(int tag, Goods pays, Goods gets, std::string_view press = "button") {
        SCOPED_TRACE(tag);
        Treasury& treasury = lobby().treasury;
        // Brings the balance to one below the price whatever it was: for a price of 10, a balance
        // of 0 is credited 9 and one of 500 is credited -491.
        treasury.credit({pays.kind, pays.amount - 1 - treasury.balance(pays.kind)});
        ASSERT_TRUE(passes(fmt::format("{} ShopCallback {}", press, tag)));
        ASSERT_FALSE(lobby().offers.isOpen());

        Holdings expected = holdings();
        // The price will be spent to the last piece, and `holdings` leaves out what is at zero, so
        // the kind must be absent rather than 0.
        expected.erase(pays.kind);
        expected[gets.kind] += gets.amount;
        treasury.credit({pays.kind, 1});
        // Button 1002 accepts the offer, and 4447 closes the message that shows the amount
        // received, so that the next trade starts from the plain shop.
        ASSERT_TRUE(
            passes(fmt::format("{} ShopCallback {}\nbutton menuCallback 1002\nwait 0.3\nexpect text \"x{}\"\n"
                               "button menuCallback 4447\nwait 0.2",
                               press, tag, commaNumber(gets.amount))));
        // Comparing the whole map also catches a change in a good that has no part in the trade.
        EXPECT_EQ(holdings(), expected);
    }
};

struct Row {
    const char* name;
    Goods pays;
    Goods gets;
};

TEST_F(ShopTest, EachExchangeTakesAndGivesWhatItShows) {
    const Row rows[]{
        {"Gold", {Gems, 10}, {Gold, 30000}},
        {"Dungeon Key", {Gems, 5}, {Keys, 1}},
        {"Stars", {Gems, 500}, {Stars, 100}},
        {"Dawn Apples", {Gems, 500}, {Apples, 100}},
        {"Adamant", {Gems, 500}, {Adamant, 100}},
        {"Cut Mechanic Stone", {Good{11}, 20}, {Good{12}, 1}},
        {"Cut Spirit Stone", {Good{14}, 20}, {Good{15}, 1}},
        {"Cut Devil Stone", {Good{17}, 20}, {Good{18}, 1}},
        {"Radiant Mechanic Stone", {Good{12}, 20}, {Good{13}, 1}},
        {"Radiant Spirit Stone", {Good{15}, 20}, {Good{16}, 1}},
        {"Radiant Devil Stone", {Good{18}, 20}, {Good{19}, 1}},
        {"Premium Summon Stone", {ticket(2), 50}, {ticket(1), 1}},
        {"Grade A Summon Stone", {ticket(5), 20}, {ticket(4), 1}},
        {"Heart Piece", {Stars, 20}, {HeartPieces, 1}},
        {"Wren's Soul", {CommonSouls, 1}, {Good{201}, 1}},
        {"Linnet's Soul", {CommonSouls, 1}, {Good{202}, 1}},
        {"Shrike's Soul", {CommonSouls, 1}, {Good{203}, 1}},
        {"Robin's Soul", {CommonSouls, 1}, {Good{204}, 1}},
        {"Petrel's Soul", {CommonSouls, 1}, {Good{205}, 1}},
    };
    // Each row uses two tags, the single trade and then the tenfold one: Gold has 4001 and 4002,
    // the next row starts at 4003. A row added or moved shifts the tags of all those after it.
    for (int tag = 4001; const auto& [name, pays, gets] : rows) {
        // Gold is the exception in how amounts are written: a comma and no space after the x.
        const std::vector<std::string> shown{name, numbered("x ", pays.amount),
                                             gets.kind == Gold ? "x30,000" : numbered("x ", gets.amount)};
        EXPECT_THAT(textsOfRow(tag), IsSupersetOf(shown));
        expectTrade(tag++, pays, gets);
        expectTrade(tag++, {pays.kind, 10 * pays.amount}, {gets.kind, 10 * gets.amount});
    }
}

TEST_F(ShopTest, EachTreasureTakesAndGivesWhatItShows) {
    const Row rows[]{
        {"Star Biscuit", {Apples, 50}, {ServantItemB, 1}},  {"Pot of Honey", {Apples, 200}, {ServantItemA, 1}},
        {"Sunrise Cake", {Apples, 500}, {ServantItemS, 1}}, {"Moon Dust", {Adamant, 50}, {ArtifactItemB, 1}},
        {"Runestone", {Adamant, 200}, {ArtifactItemA, 1}},  {"Sun Crystal", {Adamant, 500}, {ArtifactItemS, 1}},
        {"Grade B Summon", {Stars, 50}, {ticket(5), 1}},    {"Grade A Summon", {Stars, 500}, {ticket(4), 1}},
        {"Grade S Summon", {Stars, 5000}, {ticket(3), 1}},
    };
    // The treasure rows stand on another tab, which must be open before their buttons can be
    // pressed.
    game.press({kShopCallback, ShopTag::GoodsTab});
    for (int tag = 1001; const auto& [name, pays, gets] : rows) {
        EXPECT_THAT(textsOfRow(tag), Contains(testing::StartsWith(name)));
        EXPECT_THAT(textsOfRow(tag), Contains(numbered("x ", pays.amount)));
        expectTrade(tag++, pays, gets);
    }
}

TEST_F(ShopTest, EachKeyPackTakesAndGivesWhatItIsWorth) {
    const std::pair<int, int> packs[]{{10, 1}, {100, 11}, {300, 36}, {500, 65}, {1000, 140}};
    // Tags 5001 to 5005 belong to the five packs in order; 5006, one past the last, must open no
    // offer.
    for (int tag = 5001; const auto& [gems, keys] : packs) expectTrade(tag++, {Gems, gems}, {Keys, keys}, "send");
    ASSERT_TRUE(passes("send ShopCallback 5006"));
    EXPECT_FALSE(lobby().offers.isOpen());
}

TEST_F(ShopTest, TakesNothingForAnItemWithoutRoom) {
    lobby().treasury.credit({Apples, 50});
    ASSERT_TRUE(passes("button ShopCallback 2000\nbutton ShopCallback 1001"));
    // The slots fill up only after the offer has opened, so room has to be checked when the offer
    // is accepted. The 50 Apples must then still be there.
    for (int slot = 1; slot <= kInventorySlots; ++slot) lobby().party.servants.put(slot, {.id = 1, .level = 1});
    EXPECT_TRUE(passes(R"(button menuCallback 1002
        expect profile DB_Apple 0 == 50
        wait 3
        button ShopCallback 1003
        wait 0.3
        expect key PopUpText12)"));
}

}  // namespace
}  // namespace kestrune::lobby
