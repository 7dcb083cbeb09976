/*
 * Plays short battle scenes and checks what ends up in the saved data, on the labels and on the
 * hero. Tests call startEmpty before they touch the scene, and flags that the battle reads at its
 * start must be saved before that call. Loot goes from setItem into a tally for the run, and
 * stageClearItem moves it to the saved data. game.wait lets flights, jumps and throws play out
 * before the checks read their results.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "drive/game/screen.h"
#include "support/battle_field.h"

namespace kestrune::battle {
namespace {

class Spoils : public testing::Test, public BattleField {
protected:
    // The monster has 1 hit point and takes 1 damage. Sure damage skips the evasion and block
    // rolls, so the kill never depends on chance.
    void killOne() { dummy(3, 900, 1).damage(1, false, DamageSource::Sure); }
};

TEST_F(Spoils, AClearSavesAllTheLootOnceAndShowsFifteenKinds) {
    startEmpty();
    // With 50 percent more gold the 7 coins become 10.5, cut down to 10, which takes the saved
    // 3000 to 3010.
    scene().hero.stats.knight.knight_goldPlusP = 50;
    scene().setItem(LootCode::Gold, 7, kScreenCentre);
    scene().setItem(LootCode::Honor, 1234, kScreenCentre);
    scene().setItem(LootCode::TicketA, 2, kScreenCentre);
    scene().setItem(stoneCode(1, 2), 20, kScreenCentre);
    // Twenty materials with gold, honor, tickets and stones make 24 kinds, more than the 15 the
    // clear display has room for.
    for (const int first : {1, 21}) {
        for (int id = first; id < first + 10; ++id) scene().setItem(materialCode(id), 0, kScreenCentre);
    }
    // Collected loot must not reach the saved data before the stage is cleared.
    EXPECT_EQ(saved().LoadData(key::kGold), 3000);

    scene().stageClearItem();
    game.wait(2);
    const auto isAmount = [](const Label* label) {
        // Labels that lie outside the visible screen have no overlap with it and are not counted.
        return label->text().starts_with("x ") && kScreenBox.overlap(label->screenBox()).width > 0;
    };
    EXPECT_EQ(std::ranges::count_if(drive::readableLabels(game), isAmount), 15);

    // The second call must pay nothing: paying twice would leave 3020 gold. The run tally keeps
    // its 24 entries after saving.
    scene().stageClearItem();
    EXPECT_EQ(saved().LoadData(key::kGold), 3010);
    EXPECT_EQ(saved().LoadData(key::kHonor), 6234);
    EXPECT_EQ(saved().LoadData(key::kTicket, 1), 2);
    EXPECT_EQ(saved().LoadData(key::kSoulStone, 4), 20);
    // The material was set with amount 0 and still counts as one piece.
    EXPECT_EQ(saved().LoadData(key::kMaterial, 30), 1);
    EXPECT_EQ(scene().loot.gi_runItem[kLootGold], 10);
    EXPECT_EQ(scene().loot.gi_runItem.entries().size(), 24);
}

TEST_F(Spoils, ThePauseShowsThirtyKindsAndTheRestIsStillSaved) {
    startEmpty();
    // The materials come in tens: 1..10, 21..30, 41..50 and 61..70.
    std::vector<int> ids;
    for (const int first : {1, 21, 41, 61}) {
        for (int id = first; id < first + 10; ++id) ids.push_back(id);
    }
    for (const int id : ids) scene().setItem(materialCode(id), 0, kScreenCentre);
    scene().stageClearItem();
    scene().GamePause();
    const auto isSlotAmount = [](const Label* label) {
        const std::string& text = label->text();
        // The cast is needed because isdigit is undefined for negative char values, which bytes of
        // non-ASCII text can have.
        return text.size() > 1 && text[0] == 'x' && std::isdigit(static_cast<unsigned char>(text[1]));
    };
    EXPECT_EQ(std::ranges::count_if(drive::readableLabels(game), isSlotAmount), 30);
    // Ten of the 40 kinds found no slot in the pause, so this loop proves that saving does not
    // depend on what is shown.
    for (const int id : ids) EXPECT_EQ(saved().LoadData(key::kMaterial, id), 1) << id;
}

TEST_F(Spoils, ItemsPassOverARunningHeroAndAreCaughtInAJump) {
    startEmpty();
    int& hp = scene().hero.active().gi_knightHP;
    // One hit point leaves room for the heal, so a caught item is sure to show in the figure.
    hp = 1;
    scene().setItem(LootCode::SmallHeal, 1, {900, 220});
    game.wait(2.5);
    EXPECT_EQ(hp, 1);

    scene().setItem(LootCode::SmallHeal, 1, {900, 220});
    // The item needs this time to come near; the jump has to meet it in flight.
    game.wait(0.7);
    game.press({kJumpButton, 0});
    game.wait(2);
    EXPECT_EQ(hp, 1 + kEndlessHP * 15 / 100);
}

TEST_F(Spoils, BombsThrowBackWhatStandsInTheirArea) {
    startEmpty();
    scene().hero.stats.knight.knight_attack = 10;
    Enemy2& inside = dummy(501, 700, 1000);
    Enemy2& outside = dummy(3, 1500, 1000);
    // With an attack of 10 the two bombs cost 100 and 30 hit points, ten and three times the
    // attack, and push by 50 and 250. The wait lets one throw end before the next bomb goes off.
    for (const LootCode bomb : {LootCode::ThunderBomb, LootCode::WindBomb}) {
        scene().getItem(bomb);
        game.wait(1);
    }
    EXPECT_FLOAT_EQ(inside.hp(), 1000 - 100 - 30);
    EXPECT_NEAR(inside.screenPosition().x, 700 + 50 + 250, 0.1);
    EXPECT_EQ(outside.hp(), 1000);
}

TEST_F(Spoils, ASavedComboGoesOnUntilTheHeroIsHurt) {
    saved().set(flag::kSaveCombo, 15);
    startEmpty();
    // The start takes the saved combo over and clears it, so it can be used only once.
    EXPECT_EQ(saved().get(flag::kSaveCombo), 0);
    killOne();
    scene().knightHP_Decrease(1, false);
    killOne();
    // The first kill raises 15 to 16, the wound drops the combo to 0 and the second kill makes it
    // 1. The best of the stage stays at 16.
    EXPECT_EQ(scene().combo.gi_combo, 1);
    EXPECT_EQ(scene().combo.gi_stageBestCombo, 16);
}

TEST_F(Spoils, ADungeonLeavesTheSavedComboAloneAndEarnsNoStars) {
    saved().set(flag::kSaveCombo, 15);
    // In a dungeon the saved 15 is neither used nor cleared, so one kill gives a battle best of 1,
    // and the stage best stays 0.
    saved().set(flag::kGameStage, StageMode::dungeon(3).value);
    startEmpty();
    killOne();
    EXPECT_EQ(saved().get(flag::kSaveCombo), 15);
    EXPECT_EQ(scene().combo.gi_battleBestCombo, 1);
    EXPECT_EQ(scene().combo.gi_stageBestCombo, 0);
}

}  // namespace
}  // namespace kestrune::battle
