/*
 * Checks that the treasury books each reward under the right profile entry, shows it in the popup,
 * and gives or takes a list as a whole or not at all. Rewards go in through grant, GetItem,
 * GetEventItem or credit; the tests then read balances and the texts on the screen. The amounts
 * within a list differ where rows must be told apart, since a row is recognised by its "x" text
 * alone.
 */
#include "drive/played_game.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

struct LobbyTreasury : testing::Test, drive::PlayedGame {
    void SetUp() override {
        ASSERT_TRUE(
            passes("flag STORY 200\nflag REVIEW 5\nlaunch\nuntil 3 key LogoInfo2\ntap 640 320\nuntil 5 log \"START "
                   "storyNum\""));
    }
    GameTitle& lobby() { return dynamic_cast<GameTitle&>(*game.scene()); }
};

TEST_F(LobbyTreasury, CreditsRewardsWhereTheyBelongAndListsThem) {
    // The empty entry must not make the grant fail, and the last code is checked by its row "x6"
    // only. Amounts are shown with a comma at the thousands.
    EXPECT_TRUE(lobby().treasury.grant({{Good::Gold, 1500},
                                        {},
                                        {soulStone(4), 2},
                                        {Good::TicketAA, 3},
                                        {material(27), 4},
                                        {soulsOf(KnightKind::Shrike), 5},
                                        {Good{77}, 6}}));
    EXPECT_TRUE(passes(R"(wait 0.3
        expect text "x1,500"
        expect text "x6"
        expect profile DB_GOLD 0 == 1500
        expect profile DB_Compose_Stone 4 == 2
        expect profile DB_Ticket 4 == 3
        expect profile DB_material 27 == 4
        expect profile DB_ElvaneSoul 3 == 5
        button menuCallback 4447)"));

    // The popup is still closing.
    EXPECT_TRUE(lobby().treasury.GetEventItem(EventRewardKind::Materials6To10, 2));
    EXPECT_TRUE(passes("wait 0.5\nexpect text \"x2\"\nexpect not text \"x1,500\""));
    // The two may fall on any of the materials 6 to 10, so only their sum is fixed. Material 27
    // from the first grant lies outside the range.
    int drawn = 0;
    for (MaterialId id = 6; id <= 10; ++id) drawn += lobby().treasury.balance(material(id));
    EXPECT_EQ(drawn, 2);
}

TEST_F(LobbyTreasury, ListsEachRewardInTurn) {
    // Twelve rows, more than the popup holds, and then a list that comes while they show.
    RewardList twelve;
    for (int amount = 101; amount <= 112; ++amount) twelve.push_back({Good::Gems, amount});
    lobby().treasury.GetItem(twelve);
    // The second page has only two rows, yet this list may not fill it up: it waits for a popup of
    // its own.
    lobby().treasury.GetItem({{Good::Gold, 7777}});
    EXPECT_TRUE(passes(R"(wait 0.3
        expect text "x101"
        expect text "x110"
        expect not text "x111"
        button menuCallback 4447
        wait 0.3
        expect text "x111"
        expect text "x112"
        expect not text "x101"
        expect not text "x7,777"
        button menuCallback 4447
        wait 0.3
        expect text "x7,777"
        button menuCallback 4447
        wait 0.3
        expect not key MenuString1
        expect not button menuCallback 4447)"));
}

TEST_F(LobbyTreasury, CountsTheSecondCodesOfTheSummonStonesAsTheStonesThemselves) {
    const struct {
        Good code;
        TicketKind stone;
        const char* icon;
    } cases[] = {
        {Good::SecondTicketB, 2, "Common_SummonStoneB.png"},   {Good::SecondTicketA, 1, "Common_SummonStoneA.png"},
        {Good::SecondTicketBB, 5, "Common_SummonStoneBB.png"}, {Good::SecondTicketAA, 4, "Common_SummonStoneAA.png"},
        {Good::SecondTicketSS, 3, "Common_SummonStoneSS.png"},
    };
    RewardList rewards;
    // Each code gets another amount, 1 to 5 in the order of the table, so that two stones mixed up
    // would show.
    for (int amount = 1; const auto& c : cases) {
        EXPECT_EQ(infoOf(c.code).icon, c.icon);
        EXPECT_TRUE(isTicket(c.code));
        rewards.push_back({c.code, amount++});
    }
    EXPECT_TRUE(lobby().treasury.grant(rewards));
    EXPECT_TRUE(passes(R"(wait 0.3
        expect text "x5"
        shot shots/lobby/second_stone_codes.png
        expect complete)"));
    // Counts through the table again in the same order: SecondTicketSS came fifth, so ticket(3)
    // must hold 5.
    for (int amount = 1; const auto& c : cases) EXPECT_EQ(lobby().treasury.balance(ticket(c.stone)), amount++);
}

TEST_F(LobbyTreasury, GivesAndTakesAllOrNothing) {
    // Leaves exactly one slot free. Two items need two, so the grant must refuse, and the gems
    // listed ahead of them must not be credited either.
    for (int slot = 1; slot < kInventorySlots; ++slot) lobby().party.servants.put(slot, {.id = 1, .level = 1});
    EXPECT_FALSE(lobby().treasury.grant({{Good::Gems, 10}, {Good::ServantItemB, 1}, {Good::ServantItemS, 1}}));
    EXPECT_TRUE(passes("wait 0.3\nexpect key PopUpText12\nexpect profile DB_CASH 0 == 0"));

    lobby().treasury.credit({Good::Topaz, 10});
    EXPECT_FALSE(lobby().treasury.spend({{Good::Topaz, 6}, {Good::Gold, 1}}));
    // Each 6 would fit into the 10 alone, but together they are 12, so amounts of the same kind
    // have to be added up before the check.
    EXPECT_FALSE(lobby().treasury.spend({{Good::Topaz, 6}, {Good::Topaz, 6}}));
    // Succeeds only if the two refused calls took nothing, as it needs the full 10.
    EXPECT_TRUE(lobby().treasury.spend({{Good::Topaz, 10}}));
    EXPECT_EQ(lobby().treasury.balance(Good::Topaz), 0);
}

}  // namespace

}  // namespace kestrune::lobby
