/*
 * Checks what monsters drop, how the drops are counted with the hero's bonuses, and how they are
 * stored and shown. A roll picks a drop, addDrop turns its code into a loot index and applies the
 * bonus, and a floor's tally is then added to that of the run. Battle items such as heals work at
 * once and never enter the tally. LoadedDice reports a roll too many but not numbers left over, so
 * a test that forbids rolling uses empty dice.
 */
#include <gmock/gmock.h>

#include <map>

#include "battle/rules/battle_items.h"
#include "battle/rules/drops.h"
#include "battle/rules/loaded_dice.h"
#include "battle/rules/stages.h"

namespace kestrune::battle {
namespace {

using enum LootCode;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

// The figures are the kind, whether it is named, its gold and its honor.
constexpr Fallen kOrdinary{1, false, 200, 21};
constexpr Fallen kNamed{1, true, 2000, 200};
constexpr Fallen kBoss{501, false, 4000, 400};
constexpr Fallen kEventBoss{1001, false, 8000, 800};

/// How many of all possible rolls drop each battle item.
std::map<LootCode, int> hitDropOdds(int progress) {
    std::map<LootCode, int> odds;
    // Going through all 10000 rolls once gives exact odds: a count of 50 means half a percent. One
    // number per die also proves that a hit rolls just once.
    for (int roll = 0; roll < 10000; ++roll) {
        LoadedDice dice{roll};
        if (const auto drop = rollHitDrop(adventureAt(1, 1), progress, dice)) ++odds[drop->code];
    }
    return odds;
}

TEST(HitDrops, OpenUpWithProgress) {
    EXPECT_THAT(hitDropOdds(10), ElementsAre(Pair(SmallHeal, 50)));
    // The map sorts by loot code, so the expected pairs must stand in the order of the codes.
    EXPECT_THAT(hitDropOdds(401),
                ElementsAre(Pair(DoubleShot, 20), Pair(ThunderBomb, 30), Pair(WindBomb, 30), Pair(Dash, 50),
                            Pair(DashGauge, 50), Pair(SmallMana, 50), Pair(Mana, 30), Pair(LargeMana, 10),
                            Pair(SmallHeal, 50), Pair(Heal, 30), Pair(LargeHeal, 10)));
    // In training the answer must come without a roll, which empty dice would report.
    LoadedDice none;
    EXPECT_FALSE(rollHitDrop(trainingAt(1, 1), 401, none));
}

TEST(DeathDrops, InTheAdventureFollowTheRoll) {
    const struct {
        Stage stage;
        Fallen monster;
        int roll;
        // The first roll picks the kind of drop, the second, 3, the material within its ten: 21 +
        // 3 = 24 or 1 + 3 = 4. The rolls sit on the edges of the bands, so on difficulty 1 gold
        // ends at 6619 and 6620 drops nothing. In the adventure named monsters and bosses add
        // honor whatever the roll; in training the named one does not.
        std::vector<Drop> drops;
    } cases[]{
        {adventureAt(1, 1), kOrdinary, 19, {{materialCode(24)}}},
        {adventureAt(1, 1), kOrdinary, 20, {{materialCode(4)}}},
        {adventureAt(1, 1), kOrdinary, 619, {{Topaz}}},
        {adventureAt(1, 1), kOrdinary, 6619, {{Gold, 200}}},
        {adventureAt(1, 1), kOrdinary, 6620, {}},
        {adventureAt(4, 1), kOrdinary, 199, {{materialCode(44)}}},
        {adventureAt(4, 1), kOrdinary, 200, {}},
        {adventureAt(4, 1), kNamed, 3600, {{Emerald}, lowDrop(Honor, 200)}},
        {trainingAt(2, 1), kNamed, 456, {{Sapphire}}},
        {adventureAt(1, 1), kBoss, 9993, {{Gold, 4000}, lowDrop(Honor, 400)}},
        {adventureAt(4, 1), kBoss, 9989, {lowDrop(Honor, 400)}},
        {adventureAt(4, 1), kEventBoss, 9989, {{materialCode(44)}, lowDrop(Honor, 800)}},
        {trainingAt(1, 1), kBoss, 0, {lowDrop(Honor, 400)}},
    };
    for (const auto& [stage, monster, roll, drops] : cases) {
        LoadedDice dice{roll, 3};
        EXPECT_EQ(rollDeathDrops(stage, monster, dice), drops) << describe(stage) << ", roll " << roll;
    }
}

TEST(DeathDrops, InDungeonsAreFixed) {
    const struct {
        Stage stage;
        Fallen monster;
        // Amounts come from the dungeon, its difficulty or the monster: dungeon 1001 doubles the
        // 200 gold, and 31 honor fits 21 and a half more, cut down.
        std::vector<Drop> drops;
    } cases[]{
        {{{1001}, 1, 1}, kOrdinary, {{Gold, 400}}},
        {{{1002}, 1, 1}, kOrdinary, {lowDrop(Honor, 31)}},
        {{{1003}, 1, 1}, kOrdinary, {}},
        {{{1003}, 2, 1}, kNamed, {lowDrop(TicketB, 1), lowDrop(Adamant, 15)}},
        {{{1003}, 2, 8}, kBoss, {lowDrop(TicketA, 1)}},
        {{{1004}, 4, 9}, kBoss, {lowDrop(Topaz, 70), lowDrop(Apple, 70)}},
        {{{1005}, 3, 6}, kBoss, {lowDrop(Star, 30)}},
        {{{2002}, 3, 1}, kNamed, {lowDrop(LootCode{15}, 10)}},
        {{{2003}, 4, 9}, kBoss, {lowDrop(LootCode{19}, 40)}},
        {{{2004}, 4, 1}, kOrdinary, {}},
        {{{2004}, 3, 10},
         kEventBoss,
         {lowDrop(LootCode{13}, 16), lowDrop(LootCode{16}, 16), lowDrop(LootCode{19}, 16)}},
    };
    for (const auto& [stage, monster, drops] : cases) {
        // Dungeon drops must not use chance at all.
        LoadedDice none;
        EXPECT_EQ(rollDeathDrops(stage, monster, none), drops) << describe(stage);
    }
}

TEST(Loot, IsCountedAsItDrops) {
    const KnightStatBlock hero{.knight_goldPlusP = 50};
    LootTally floor;
    floor.addDrop(Gold, 7, hero);
    floor.addDrop(stoneCode(1, 2), 20, hero);
    // An amount of 0 still counts as one material.
    floor.addDrop(materialCode(24), 0, hero);
    floor.addDrop(Heal, 1, hero);
    // Entries come in the order of their index, not in that of the drops, and the heal is missing.
    // The 7 gold have become 10 with the bonus.
    EXPECT_THAT(floor.entries(), ElementsAre(FieldsAre(24, 1), FieldsAre(kLootGold, 10), FieldsAre(115, 20)));

    LootTally run;
    // One below the limit, the 10 gold of the floor would overflow, so the sum stops at the
    // largest int.
    run.add(kLootGold, std::numeric_limits<int>::max() - 1);
    run.add(floor);
    EXPECT_EQ(run[kLootGold], std::numeric_limits<int>::max());
}

TEST(Loot, TheGoldBonusLosesNoCoin) {
    // As a float 0.7 lies slightly below its value, so plain truncation would give 1006.
    EXPECT_EQ(withBonus(1000, 0.7f), 1007);
    // A float holds whole numbers exactly only up to 16777216, so a sum done in float would lose
    // the odd coin.
    EXPECT_EQ(withBonus(20'000'001, 100), 40'000'002);
}

TEST(Loot, GoldTakesTheSecondMarkAndHonorTheThird) {
    const struct {
        KnightStatBlock hero;
        int gold, honor;
    } cases[]{
        {{}, 100, 31},
        {{.knight_goldPlusP = 25}, 125, 31},
        {{.knight_markStat3P = 20}, 100, 37},
        {{.knight_goldPlusP = 10, .knight_markStat3P = 100}, 110, 62},
    };
    for (const auto& [hero, gold, honor] : cases) {
        LootTally floor;
        floor.addDrop(Gold, 100, hero);
        floor.addDrop(Honor, 31, hero);
        floor.addDrop(Topaz, 31, hero);
        EXPECT_THAT(floor.entries(),
                    ElementsAre(FieldsAre(kLootGold, gold), FieldsAre(kLootTopaz, 31), FieldsAre(kLootHonor, honor)))
            << hero.knight_goldPlusP << " " << hero.knight_markStat3P;
    }
}

TEST(Loot, KnowsItsPicturesAndKeys) {
    EXPECT_THAT(dropLook(materialCode(4)), FieldsAre("material_104.png", 1.3f));
    EXPECT_THAT(dropLook(stoneCode(2, 3)), FieldsAre("Common_SoulStone09.png", 1));
    EXPECT_THAT(dropLook(SmallHeal), FieldsAre("Item_20.png", 1));
    // Stones start at index 111, so 119 is slot 8, just as 115 is slot 4.
    EXPECT_THAT(lootKey(LootIndex{119}).value(), FieldsAre(testing::StrEq("DB_Compose_Stone"), 8));
    EXPECT_THAT(lootKey(kLootTicketB).value(), FieldsAre(testing::StrEq("DB_Ticket"), 2));
    // Honor has no key in this table, so callers must handle the empty result.
    EXPECT_FALSE(lootKey(kLootHonor));
}

TEST(Loot, TheStripGrowsFromItsMiddle) {
    const auto offsets = [](int count) {
        std::vector<int> all;
        for (int place = 0; place < count; ++place) all.push_back(lootStripOffset(place, count));
        return all;
    };
    // Places are 122 apart and alternate left and right. An even count has no middle place and
    // starts half a step out, at 61.
    EXPECT_THAT(offsets(4), ElementsAre(-61, 61, -183, 183));
    EXPECT_THAT(offsets(5), ElementsAre(0, -122, 122, -244, 244));
}

TEST(BattleItems, RefillAWholeShare) {
    // The share is cut to a whole number: 35 percent of 1234 is 431.9.
    EXPECT_EQ(battleItem(LargeMana).refill(1234), 431);
    EXPECT_EQ(battleItem(LargeHeal).refill(1001), 500);
    // Multiplying by 30 before dividing would overflow a 32-bit int here, so the share must be
    // worked out in a wider type.
    EXPECT_EQ(battleItem(Heal).refill(2'000'000'000), 600'000'000);
}

}  // namespace
}  // namespace kestrune::battle
