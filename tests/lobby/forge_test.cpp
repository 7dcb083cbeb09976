/*
 * Plays the unit pages and the summon page of a running lobby and checks what each purchase leaves
 * in treasury, inventories, popups and profile. A forge test adds units, sets exact balances,
 * chooses picks and sends the button's command, and runs once for servants and once for artifacts.
 * Units are tracked by the `UnitRef` that `add` returns, and their slot is looked up afresh for
 * each selection. Evolving and summoning wait for a server's reply, so those tests change picks or
 * gems between request and reply.
 */
#include "lobby/progression/forge.h"

#include "battle/scene/game_scene2.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

// The parameter decides which unit screen is played. Inventory, callback and screenshot names
// follow from it, so a test body asks for the kind only where prices, popups or places differ.
struct ForgeTest : PlayedLobby, testing::WithParamInterface<UnitKind> {
    bool isServant() const { return GetParam() == UnitKind::Servant; }
    UnitScreen& screen() { return (*lobby().units)[GetParam()]; }
    UnitInventory& inventory() { return screen().inventory; }
    void send(UnitTag tag) { game.send({screen().traits.callback, tag}); }

    // `put` overwrites the bare unit that `add` made, so fields left out of the literal take their
    // defaults. The slot is not checked: the inventory needs a free one.
    UnitRef add(const Unit& unit) {
        const int slot = inventory().add(unit.id);
        inventory().put(slot, unit);
        const UnitRef added = inventory().refTo(slot);
        screen().saveAndRefresh();
        return added;
    }
    void select(UnitRef unit) { send(tagAt(UnitTag::Select, inventory().slotOf(unit))); }
    // The choice command names no unit; it acts on the selected one, so the selection has to be
    // sent first.
    void choose(UnitRef unit) {
        select(unit);
        game.send(screen().traits.choice);
    }
    /// No tab leads to the evolve page.
    void openPage(UnitPage page) {
        game.press({kMenu, isServant() ? MenuTag::OpenServants : MenuTag::OpenArtifacts});
        game.wait(0.5);
        screen().openPage(page);
    }
    // Sets balances rather than adding to them, by crediting the difference. From 24499, funding
    // 24500 credits 1; a balance above the target is credited a negative amount.
    void fund(const RewardList& funds) {
        for (const auto& [kind, amount] : funds)
            lobby().treasury.credit({kind, amount - lobby().treasury.balance(kind)});
    }
    // Zero proves the exact price only if `fund` had set the balances to that price before.
    void expectSpent(const RewardList& funds) {
        for (const Goods& goods : funds) EXPECT_EQ(lobby().treasury.balance(goods.kind), 0);
    }
    void shoot(const std::string& name) {
        game.saveShot("lobby/" + name + (isServant() ? "_servant.png" : "_artifact.png"));
    }
};

TEST_P(ForgeTest, AwakeningRaisesTheTierForATwinAndBothCurrencies) {
    const UnitRef base = add({.id = 151, .level = 1, .enhanceLevel = 57, .star = 10, .tier = 9});
    const UnitRef twin = add({.id = 151, .level = 1});
    const RewardList price = isServant() ? RewardList{{Good::Apples, 24500}, {Good::Emeralds, 24500}}
                                         : RewardList{{Good::Adamant, 24500}, {Good::Sapphires, 24500}};
    openPage(UnitPage::Awaken);
    choose(base);
    choose(twin);
    EXPECT_TRUE(passes(isServant() ? "expect text +200%" : "expect text +20.0%"));
    shoot("awaken");

    // The second currency is one short, so the first attempt must be refused.
    fund({price[0], {price[1].kind, 24499}});
    send(UnitTag::Awaken);
    EXPECT_TRUE(passes("expect key PopUpText16"));
    // Only the second currency is topped up. If the refused attempt had taken the first, this one
    // would fail too.
    fund({price[1]});
    send(UnitTag::Awaken);
    expectSpent(price);
    EXPECT_EQ(inventory()[base].tier, 10);
    EXPECT_TRUE(inventory()[twin].empty());
    expectStoredAsShown(inventory());
    game.wait(4.2);
    EXPECT_TRUE(passes("expect text \"Tier 10\""));
    game.press({screen().traits.callback, UnitTag::CloseRankUpResult});
}

TEST_P(ForgeTest, AnEvolutionWaitsForTheServerAndForTheSamePicks) {
    // Of the spirits, in both inventories.
    const UnitRef base = add({.id = 32, .level = 30, .enhanceLevel = 4, .star = 1});
    const UnitRef material = add({.id = 32, .level = 30});
    const RewardList price{{soulStone(4), 300}, {Good::Honor, 200'000}};
    openPage(UnitPage::Evolve);
    choose(base);
    choose(material);
    shoot("evolve");
    send(UnitTag::Evolve);
    // With nothing funded, the stones are what is reported missing, and the log shows balance
    // minus price. Once they suffice, a shortage of Honor has its own popup.
    EXPECT_TRUE(passes("expect key PopUpText53\nexpect log \"4 | mystorn = 0 - 300\""));
    fund({price[0], {Good::Honor, 199'999}});
    send(UnitTag::Evolve);
    EXPECT_TRUE(passes("expect key PopUpText54\nserver down"));
    fund({price[1]});
    send(UnitTag::Evolve);
    // The picks can be paid for now, but the server is down: the request ends in a logged failure
    // and the funds must survive it for the later evolution.
    EXPECT_TRUE(passes("until 1 log \"parser failed\"\nserver up"));

    // Taken back between the request and its reply.
    screen().callback(UnitTag::Evolve);
    lobby().dispatch({forgeTraitsOf(GetParam()).takeBack, PickPlace::Base});
    game.wait(0.1);
    // Two occupied slots mean that the late reply used up neither unit.
    EXPECT_EQ(inventory().emptySlots(), kInventorySlots - 2);

    // Only the base is chosen again, since taking it back leaves the material picked.
    choose(base);
    send(UnitTag::Evolve);
    game.wait(0.1);
    expectSpent(price);
    EXPECT_TRUE(passes("expect log \"Servant_num2Servant_num2 = 32\""));
    // The expected unit borrows the actual id, because the test fixes only its grade, checked
    // next. The comparison still proves that level, enhancement and star are those of a new unit.
    EXPECT_EQ(inventory()[1], (Unit{.id = inventory()[1].id, .level = 1}));
    EXPECT_EQ(inventory()[1].grade(), UnitGrade::A);
    EXPECT_TRUE(inventory()[2].empty());
    expectStoredAsShown(inventory());
    game.wait(2.6);
    shoot("evolved");
    game.press({screen().traits.callback, UnitTag::CloseEvolveResult});
}

TEST_P(ForgeTest, PicksFollowTheirUnitsAndAreTestedAgainAtTheButton) {
    const UnitRef base = add({.id = 32, .level = 30});
    const UnitRef material = add({.id = 32, .level = 1});
    fund({{Good::Apples, 20}, {Good::Adamant, 20}, {soulStone(4), 100}});
    openPage(UnitPage::Transcend);
    choose(base);
    choose(material);
    // Joins after both picks, with a level between theirs. If picks were remembered by place and
    // the newcomer shifted the places, the wrong unit would be used up, which the last check would
    // show.
    const UnitRef newcomer = add({.id = 32, .level = 29});

    // The lock comes after the choice, so the button itself has to refuse. Unlocking is enough to
    // go on: the pick is not made again.
    select(material);
    send(UnitTag::ToggleLock);
    send(UnitTag::Transcend);
    EXPECT_TRUE(passes(isServant() ? "expect key PopUpText33" : "expect key PopUpText34"));
    send(UnitTag::ToggleLock);
    send(UnitTag::Transcend);
    EXPECT_EQ(inventory()[base].star, 1);
    EXPECT_TRUE(inventory()[material].empty());
    EXPECT_EQ(inventory()[newcomer].level, 29);
}

TEST_P(ForgeTest, TheNextBattleFightsWithTheEnhancedUnit) {
    // No forge page is opened, so this choice puts the unit into the party. That is where the
    // `partyMark` of 1 in the expected unit comes from.
    choose(add({.id = 5, .level = 60, .star = 1}));
    add({.id = 1, .level = 1});
    fund({{Good::Honor, 5000}});
    send(UnitTag::OpenEnhance);
    game.send({forgeTraitsOf(GetParam()).enchant, 0});
    game.send(forgeTraitsOf(GetParam()).upChoice);
    send(UnitTag::Enhance);

    lobby().switchTo(lobby().app.scenes.battle);
    // The cast gives null until the battle scene is up, so the same lambda serves first as the
    // condition to wait for and then as access to the scene.
    const auto battle = [this] { return dynamic_cast<battle::GameScene2*>(game.scene()); };
    ASSERT_TRUE(game.waitUntil(10, battle));
    const PartyMember leader = battle()->party.member(0);
    EXPECT_EQ(isServant() ? leader.servant : leader.artifacts[0],
              (Unit{.id = 5, .level = 60, .enhanceLevel = 1, .enhanceExp = 100, .partyMark = 1, .star = 1}));
}

TEST_P(ForgeTest, AMaterialThatIsLockedOrJoinsAfterItWasChosenIsNotFed) {
    choose(add({.id = 5, .level = 60, .star = 1}));
    const UnitRef material = add({.id = 1, .level = 1});
    fund({{Good::Honor, 5000}});
    const auto chooseMaterial = [this] {
        send(UnitTag::OpenEnhance);
        game.send({forgeTraitsOf(GetParam()).enchant, 0});
        game.send(forgeTraitsOf(GetParam()).upChoice);
    };

    chooseMaterial();
    select(material);
    send(UnitTag::ToggleLock);
    send(UnitTag::Enhance);
    EXPECT_TRUE(inventory()[material].locked);
    EXPECT_EQ(lobby().treasury.balance(Good::Honor), 5000);

    // A servant takes the target's place; an artifact the leader's second.
    lobby().profile.SaveData(key::kArtifactPositionOpen, 1, 1);
    // The material is still the selected unit, so this releases the lock set above.
    send(UnitTag::ToggleLock);
    chooseMaterial();
    choose(material);
    // Guards the premise: if the choice had not put the material into the party, the checks below
    // would say nothing about party members.
    ASSERT_NE(inventory()[material].partyMark, 0);
    send(UnitTag::Enhance);
    EXPECT_EQ(inventory()[material].id, 1);
    EXPECT_EQ(lobby().treasury.balance(Good::Honor), 5000);
    expectStoredAsShown(inventory());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ForgeTest, testing::Values(UnitKind::Servant, UnitKind::Artifact));

struct SummonTest : PlayedLobby {
    // Leaves exactly 300 gems, the price of the summon with card 1, whatever the wallet held
    // before.
    void SetUp() override { lobby().treasury.credit({Good::Gems, 300 - lobby().wallet.gems()}); }
};

TEST_F(SummonTest, SixNeedSixFreeSlotsInBothInventories) {
    lobby().treasury.credit({Good::TicketS, 1});
    while (lobby().party.artifacts.emptySlots() > 5) lobby().party.artifacts.add(1);
    // Five free artifact slots refuse card 0 before the yes button appears, while card 1 still
    // gets its question.
    EXPECT_TRUE(passes(R"(send ServantBuy 0
        expect key PopUpText12
        expect not button menuCallback 1002
        send ServantBuy 1
        expect button menuCallback 1002)"));

    // The room runs out before the yes.
    while (lobby().party.servants.add(1) != kNoSlot) continue;
    // The unchanged 300 gems show that the yes counts the free slots again instead of relying on
    // the count made for the question.
    EXPECT_TRUE(passes("button menuCallback 1002\nwait 4\nexpect profile DB_CASH 0 == 300\nexpect not key Servant32"));
}

TEST_F(SummonTest, GaugesOutsideTheirRangeShowTheirNearestPicture) {
    Summoning& summoning = lobby().forge->summoning;
    for (const auto& [counter, gauge] : {std::pair{key::kSummonMileage, summoning.page.servantMileageGauge},
                                         std::pair{key::kSummonMileage2, summoning.page.servantMileageGaugeA}}) {
        for (const int mileage : {-4, 57}) {
            lobby().profile.SaveData(counter, mileage);
            summoning.refresh();
            // Exactly one child means that a refresh replaces the old picture, and that a value
            // below or above the range still finds one.
            EXPECT_EQ(gauge->children().size(), 1) << counter << " " << mileage;
        }
    }
}

TEST_F(SummonTest, TheServersReplyPerformsTheConfirmedSummonOnceIfItCanStillBePaid) {
    ASSERT_TRUE(passes("flag Guest 1"));
    const auto confirm = [this](int card) {
        lobby().dispatch({kServantBuy, card});
        lobby().menuCallback(MenuTag::Yes);
    };
    confirm(1);
    // The gem goes after the yes but before the reply: 299 no longer pay for 300, so nothing is
    // summoned and the mileage stays 0.
    lobby().treasury.credit({Good::Gems, -1});
    EXPECT_TRUE(passes("wait 0.1\nexpect key PopUpText16\nexpect profile DB_Servent_Mileage2 0 == 0"));

    // 299 + 31 = 330, enough for one summon but not for two.
    lobby().treasury.credit({Good::Gems, 31});
    ASSERT_TRUE(passes("reply serverTime.php 200 \"<html>\""));
    confirm(1);
    EXPECT_TRUE(passes("until 1 log \"parser failed\"\nexpect profile DB_CASH 0 == 330"));

    // Two confirmations are made before a reply can arrive. One summon is charged, 330 - 300 = 30,
    // and the mileage rises by 1.
    confirm(1);
    confirm(2);
    EXPECT_TRUE(passes("wait 0.1\nexpect profile DB_CASH 0 == 30\nexpect profile DB_Servent_Mileage2 0 == 1"));
}

}  // namespace
}  // namespace kestrune::lobby
