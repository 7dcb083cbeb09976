/*
 * Drives one lobby unit screen through commands and scripted presses, and checks what inventory,
 * treasury, storage and battle hold afterwards. The test parameter picks the screen, whose traits
 * supply the callbacks and tags, so one test body serves servants and artifacts alike. Units are
 * put straight into the inventory, so tests that press buttons call saveAndRefresh first; from
 * then on the screen has to save by itself.
 */
#include "lobby/progression/unit_screen.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/scene/game_scene2.h"
#include "lobby/panels/enhance_popup.h"
#include "lobby/panels/forge_traits.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

class UnitScreenTest : public PlayedLobby, public testing::WithParamInterface<UnitKind> {
protected:
    UnitScreen& screen() { return (*lobby().units)[GetParam()]; }
    int roll(int bound) { return game.inputChance.below(bound); }

    /// One thing a player does, in one or two presses.
    void actAtRandom() {
        using enum UnitTag;
        const UnitScreenTraits& traits = screen().traits;
        const ForgeTraits& forge = forgeTraitsOf(traits.kind);
        const int place = roll(traits.places);
        const Command select{traits.callback, tagAt(Select, roll(16))};
        // The whole table is built on each call, so its rolls are drawn even for rows that are not
        // sent. Braces evaluate from left to right, which keeps the draws in one order. A row
        // listed twice has 2 chances in 20 instead of 1.
        const std::vector<Command> acts[] = {
            {select},
            {select, traits.choice},
            {select, traits.choice},
            {{traits.callback, tagAt(Member, roll(kPartySize))}},
            {{traits.callback, tagAt(traits.levelUp, place)}},
            {{traits.callback, tagAt(ArtifactOpenPlace, place)}},
            {{traits.callback, ToggleLock}},
            {{traits.callback, Dismantle}},
            {traits.kind == UnitKind::Servant ? Command{traits.callback, ServantLeaves}
                                              : Command{kTakeOffArtifact, place}},
            {{kMenu, roll(2) ? MenuTag::Yes : MenuTag::No}},
            // Enhancing, with materials chosen and taken back in between.
            {{traits.callback, tagAt(OpenEnhance, place)}},
            {{forge.enchant, roll(12)}, {forge.upChoice}},
            {{forge.enchant, roll(12)}, {forge.upChoice}},
            {{forge.enchant, kFirstMaterialTag + roll(kMaterialPlaces)}},
            {{traits.callback, Enhance}},
            {{traits.callback, forge.closeEnhance}},
            // Transcending and awakening, with picks that outlive sorts.
            {{traits.callback, std::array{PartyPage, TranscendPage, AwakenPage}[roll(3)]}},
            {{forge.takeBack, roll(2)}},
            {{traits.callback, roll(2) ? Transcend : Awaken}},
            {{traits.callback, CloseRankUpResult}},
        };
        for (const Command& command : acts[roll(std::size(acts))]) game.send(command);
    }
};

TEST_P(UnitScreenTest, RandomActionsLoseNoProtectedUnitOverdrawNothingAndAreSavedAtOnce) {
    UnitInventory& inventory = screen().inventory;
    // Ids 1 and 31 come up two times in five each, which makes for many duplicates. With the 1001
    // below there are 61 units, and every third slot is then rewritten at level 30.
    for (int unit = 0; unit < 60; ++unit) inventory.add(std::array{1, 1, 2, 31, 31}[roll(5)]);
    inventory.add(1001);
    // Some are grown enough to be transcended.
    for (int slot = 1; slot <= 61; slot += 3) inventory.put(slot, {.id = inventory[slot].id, .level = 30});
    screen().saveAndRefresh();
    RewardList funds{{Good::Gold, 60'000},  {Good::Honor, 100'000'000}, {Good::Gems, 6500},    {Good::Apples, 3000},
                     {Good::Adamant, 3000}, {Good::Emeralds, 500},      {Good::Sapphires, 500}};
    for (SoulStoneKind kind = 0; kind < 9; ++kind) funds.push_back({soulStone(kind), 1500});
    for (const Goods& goods : funds) lobby().treasury.credit(goods);

    bool enhanced = false;
    bool transcended = false;
    // A failed check inside expectStoredAsShown does not leave this function, so HasFailure ends
    // the loop before the same failure repeats for thousands of steps.
    for (int step = 0; step < 4000 && !HasFailure(); ++step) {
        // Taken anew before each action, so a unit locked or in the party at that moment must
        // survive even the action that frees it. References are kept instead of slot numbers
        // because units can change slots.
        std::set<UnitRef> guarded;
        for (int slot = 1; slot <= kInventorySlots; ++slot) {
            if (inventory[slot].locked || inventory[slot].partyMark) guarded.insert(inventory.refTo(slot));
        }
        actAtRandom();
        for (const UnitRef unit : guarded) ASSERT_FALSE(inventory[unit].empty()) << step;
        for (const Goods& goods : funds) ASSERT_GE(lobby().treasury.balance(goods.kind), 0) << step;
        expectStoredAsShown(inventory);
        for (int slot = 1; slot <= kInventorySlots; ++slot) {
            // Gathered at each step, since a unit that was raised may be gone by the end.
            enhanced |= inventory[slot].enhanceLevel > 0;
            transcended |= inventory[slot].star > 0;
        }
    }
    EXPECT_TRUE(enhanced) << "nothing was enhanced";
    EXPECT_TRUE(transcended) << "nothing was transcended";
    // The 61 units added leave at most 39 of the 100 slots empty, so more than 40 takes a loss of
    // at least two.
    EXPECT_GT(inventory.emptySlots(), 40) << "nothing was dismantled";
    EXPECT_LT(lobby().wallet.DataGetGold(), 30'000) << "too few levels were bought";
}

TEST_P(UnitScreenTest, EnchantItemsArriveAllOrNotAtAll) {
    const Good item = GetParam() == UnitKind::Servant ? Good::ServantItemA : Good::ArtifactItemA;
    UnitInventory& inventory = screen().inventory;
    while (inventory.emptySlots() > 2) inventory.add(1);

    EXPECT_FALSE(lobby().treasury.grant({{item, 3}}));
    EXPECT_EQ(inventory.emptySlots(), 2);
    EXPECT_TRUE(lobby().treasury.grant({{item, 2}}));
    // The items stand ahead of the id 1 units though they came last, so slot 2 holds the second
    // item.
    EXPECT_EQ(inventory[2], (Unit{.id = 1002, .level = 1}));
    expectStoredAsShown(inventory);
}

TEST_P(UnitScreenTest, TheNextBattleFightsWithTheUnitThatWasRaised) {
    const UnitScreenTraits& traits = screen().traits;
    // Slot 2 holds an id 5 whether the order is 3, 5, 5 or 5, 5, 3. Only the level and party mark
    // compared at the end tell the raised unit from its twin.
    for (const int id : {3, 5, 5}) screen().inventory.add(id);
    screen().saveAndRefresh();
    lobby().treasury.credit({Good::Gold, 1000});
    game.send({traits.callback, tagAt(UnitTag::Select, 2)});
    game.send(traits.choice);
    game.send({traits.callback, traits.levelUp});

    lobby().switchTo(lobby().app.scenes.battle);
    // Null until the battle scene has replaced the lobby, so waitUntil can poll it, and the
    // pointer may be used only after that wait has succeeded.
    const auto battle = [this] { return dynamic_cast<battle::GameScene2*>(game.scene()); };
    ASSERT_TRUE(game.waitUntil(10, battle));
    const PartyMember leader = battle()->party.member(0);
    EXPECT_EQ(traits.kind == UnitKind::Servant ? leader.servant : leader.artifacts[0],
              (Unit{.id = 5, .level = 2, .partyMark = 1}));
}

TEST_P(UnitScreenTest, AFullInventoryReachesItsLastUnitInTheGridAndInTheEnhanceStrip) {
    const UnitScreenTraits& traits = screen().traits;
    const ForgeTraits& forge = forgeTraitsOf(traits.kind);
    const bool isServant = traits.kind == UnitKind::Servant;
    // Five ids in turn over 100 slots give 20 units of each. With the highest id first, 151 fills
    // slots 1 to 20, 91 fills 21 to 40, and id 1 ends in slot 100.
    for (int unit = 0; unit < kInventorySlots; ++unit) screen().inventory.add(std::array{1, 2, 31, 91, 151}[unit % 5]);
    screen().saveAndRefresh();

    // The last slot holds the lowest id. Dragged to the end, the grid shows its cell in the bottom right corner.
    std::string drags;
    for (int drag = 0; drag < 10; ++drag) drags += "down 270 150\nmove 270 300\nmove 270 450\nup\n";
    // The choice records the slot number for the first party place, so 100 proves that the tapped
    // cell was the last.
    EXPECT_TRUE(passes(fmt::format(R"(button menuCallback {}
        wait 0.5
        {}
        wait 2
        tap 453 212
        button {} 0
        expect profile {} 0 == 100)",
                                   isServant ? 20 : 30, drags, traits.choice.name,
                                   isServant ? "DB_Choice_Servent" : "DB_Choice_Artifact")));
    // So does the strip of the 99 that may be fed to it, which ends with the first slot, one of grade S, and a
    // place for the target.
    lobby().treasury.credit({Good::Honor, 10'000'000});
    drags.clear();
    for (int drag = 0; drag < 30; ++drag) drags += "down 780 277\nmove 500 277\nmove 150 277\nup\n";
    // Slot 1 is fed to the unit in slot 100. The units behind it move up, leaving 19 of id 151, so
    // slot 20 now holds a 91.
    EXPECT_TRUE(passes(fmt::format(R"(button {0} 100
        wait 0.5
        {1}
        wait 2
        tap 600 277
        button {2} 0
        button {0} 150
        expect profile {3} 20 == 91)",
                                   traits.callback.name, drags, forge.upChoice.name,
                                   isServant ? "DB_Servant" : "DB_Artifact")));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, UnitScreenTest, testing::Values(UnitKind::Servant, UnitKind::Artifact));

}  // namespace
}  // namespace kestrune::lobby
