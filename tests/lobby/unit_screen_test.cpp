#include "lobby/progression/unit_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/scene/game_scene2.h"
#include "drive/game/game.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"
#include "profile/first_profile.h"
#include "support/temporary_folder.h"

namespace kestrune::lobby {
namespace {

class UnitScreenTest : public testing::TestWithParam<UnitKind> {
protected:
    void SetUp() override {
        ProfileStore profile = game.profile();
        writeFirstProfile(profile);
        profile.set(flag::kStory, 200);
        profile.set(flag::kTutorial, 99);
        game.launch();
        game.wait(3);
    }

    GameTitle& lobby() { return dynamic_cast<GameTitle&>(*game.scene()); }
    UnitScreen& screen() { return (*lobby().units)[GetParam()]; }
    int roll(int bound) { return game.inputChance.below(bound); }

    void actAtRandom() {
        using enum UnitTag;
        const UnitScreenTraits& traits = screen().traits;
        const int place = roll(traits.places);
        const Command commands[] = {
            {traits.callback, tagAt(Select, roll(16))},
            {traits.callback, tagAt(Select, roll(16))},
            {traits.callback, tagAt(Member, roll(kPartySize))},
            {traits.callback, tagAt(traits.levelUp, place)},
            {traits.callback, tagAt(ArtifactOpenPlace, place)},
            {traits.callback, ToggleLock},
            {traits.callback, Dismantle},
            {traits.choice},
            traits.kind == UnitKind::Servant ? Command{traits.callback, ServantLeaves}
                                             : Command{kTakeOffArtifact, place},
            {kMenu, roll(2) ? MenuTag::Yes : MenuTag::No},
        };
        game.send(commands[roll(std::size(commands))]);
    }

    void expectStoredAsShown() {
        const UnitInventory& live = screen().inventory;
        const UnitInventory stored(game.profile(), live.traits());
        for (int slot = 1; slot <= kInventorySlots; ++slot) ASSERT_EQ(stored[slot], live[slot]) << slot;
        for (int position = 0; position < live.traits().positionCount; ++position) {
            ASSERT_EQ(stored.slotAt(position), live.slotAt(position));
            ASSERT_TRUE(stored.slotAt(position) == kNoSlot || stored.unitAt(position).partyMark == position + 1);
        }
    }

    static SceneMakers lobbyFirst() {
        SceneMakers scenes = gameScenes();
        scenes.start = scenes.lobby;
        return scenes;
    }

    TemporaryFolder folder;
    drive::Game game{{.dataFolder = folder.path(), .printsLog = false, .scenes = lobbyFirst()}};
};

TEST_P(UnitScreenTest, RandomActionsLoseNoProtectedUnitOverdrawNothingAndAreSavedAtOnce) {
    UnitInventory& inventory = screen().inventory;
    for (int unit = 0; unit < 60; ++unit) inventory.add(std::array{1, 2, 3, 31, 32}[roll(5)]);
    inventory.add(1001);
    screen().saveAndRefresh();
    const RewardList funds{{Good::Gold, 60'000}, {Good::Honor, 1'000'000}, {Good::Gems, 6500}};
    for (const Goods& goods : funds) lobby().treasury.credit(goods);

    for (int step = 0; step < 4000 && !HasFailure(); ++step) {
        std::set<UnitRef> guarded;
        for (int slot = 1; slot <= kInventorySlots; ++slot) {
            if (inventory[slot].locked || inventory[slot].partyMark) guarded.insert(inventory.refTo(slot));
        }
        actAtRandom();
        for (const UnitRef unit : guarded) ASSERT_FALSE(inventory[unit].empty()) << step;
        for (const Goods& goods : funds) ASSERT_GE(lobby().treasury.balance(goods.kind), 0) << step;
        expectStoredAsShown();
    }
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
    EXPECT_EQ(inventory[2], (Unit{.id = 1002, .level = 1}));
    expectStoredAsShown();
}

TEST_P(UnitScreenTest, TheNextBattleFightsWithTheUnitThatWasRaised) {
    const UnitScreenTraits& traits = screen().traits;
    for (const int id : {3, 5, 5}) screen().inventory.add(id);
    screen().saveAndRefresh();
    lobby().treasury.credit({Good::Gold, 1000});
    game.send({traits.callback, tagAt(UnitTag::Select, 2)});
    game.send(traits.choice);
    game.send({traits.callback, traits.levelUp});

    lobby().switchTo(lobby().app.scenes.battle);
    const auto battle = [this] { return dynamic_cast<battle::GameScene2*>(game.scene()); };
    ASSERT_TRUE(game.waitUntil(10, battle));
    const PartyMember leader = battle()->party.member(0);
    EXPECT_EQ(traits.kind == UnitKind::Servant ? leader.servant : leader.artifacts[0],
              (Unit{.id = 5, .level = 2, .partyMark = 1}));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, UnitScreenTest, testing::Values(UnitKind::Servant, UnitKind::Artifact));

}  // namespace
}  // namespace kestrune::lobby
