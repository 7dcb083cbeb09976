/*
 * Checks monster levels, the figures computed from level and difficulty, and the boxes and
 * movement built on the monster tables. Stat blocks are compared as a whole, with their values in
 * the order of the fields, so a new or moved field changes the expected lists here. Other tests
 * walk the tables themselves to prove that they agree with each other, which guards new entries
 * without a test of their own.
 */
#include <gtest/gtest.h>

#include "battle/rules/loaded_dice.h"
#include "battle/rules/monster_level.h"
#include "battle/rules/monster_stats.h"
#include "battle/rules/monster_walk.h"
#include "battle/rules/stages.h"
#include "battle/rules/stat_tables.h"

namespace kestrune::battle {
namespace {

MonsterStatBlock statsOf(MonsterKind kind, int level, int difficulty) {
    // The level is passed in, so the floor 1 used here only carries the difficulty.
    return loadMonsterData(kind, level, adventureAt(difficulty, 1));
}

TEST(MonsterLevels, FollowModeDifficultyAndFloor) {
    // The level does not simply rise with the floor: in the first difficulty floor 90 has 202 and
    // floor 95 only 185. Training is far weaker, 9 instead of 31 on floor 15, and mode 1000 falls
    // back to the floor number.
    const struct {
        Stage stage;
        int level;
    } cases[]{{adventureAt(1, 1), 6},  {adventureAt(1, 15), 31}, {trainingAt(1, 15), 9}, {adventureAt(4, 500), 33693},
              {{{81}, 1, 90}, 202},    {{{91}, 1, 95}, 185},     {{{1}, 2, 3}, 2083},    {{{1001}, 2, 3}, 2001},
              {{{2004}, 1, 10}, 2120}, {{{1000}, 1, 7}, 7}};
    for (const auto& [stage, level] : cases) EXPECT_EQ(monsterLevel(stage), level) << describe(stage);
}

TEST(MonsterStats, OrdinaryKindsGrowWithLevelAndDifficulty) {
    EXPECT_EQ(statsOf(1, 1, 1),
              (MonsterStatBlock{1200, 600, 665, 4, 750, 4, 4, 360, 101, 200, 20, 72, 480, 1.58, 1, 5}));
    // Difficulty 4 leaves the first two figures alone, raises the third by 15 percent from 665 to
    // 764.75 and adds 3 to the last.
    EXPECT_EQ(statsOf(1, 1, 4),
              (MonsterStatBlock{1200, 600, 764.75, 4, 750, 4, 4, 360, 101, 200, 20, 72, 480, 1.829375, 1, 8}));
    EXPECT_EQ(statsOf(8, 11, 2),
              (MonsterStatBlock{4600, 2875, 729.75, 8, 3881.25, 4, 12, 1000, 300, 220, 30, 200, 504, 1.4595, 1, 11}));
    EXPECT_EQ(statsOf(403, 1, 4),
              (MonsterStatBlock{900, 450, 920, 0, 450, 0, 0, 0, 137, 200, 20, 123, 480, 2.2, 1, 0}));
    // A kind without a row gives an empty block rather than an error.
    EXPECT_EQ(statsOf(95, 1, 1), MonsterStatBlock{});
}

TEST(MonsterStats, NamedKindsDeriveFromTheOrdinaryRow) {
    // Compared with the ordinary row the first figure is seven times as high, 8400, and gold and
    // honor ten times, but the third falls to 94 percent, 625.1. The 2.5 is 180 over the ordinary
    // 72.
    EXPECT_EQ(loadNAMEDMonsterData(1, 1, adventureAt(1, 1)),
              (MonsterStatBlock{8400, 1080, 625.1, 6, 1620, 6, 6, 540, 110, 2000, 200, 180, 4800, 1.49, 2.5, 19}));
}

TEST(MonsterStats, BossesRaiseTheirStrengths) {
    // The quotient is written out because it has no short decimal form.
    EXPECT_EQ(statsOf(501, 1, 4), (MonsterStatBlock{24000, 2160, 682.625, 8, 99360, 8, 8, 1500, 250, 4000, 400, 233,
                                                    9600, 1.6290625, 250.0 / 233, 96}));
    EXPECT_EQ(statsOf(1004, 1, 1),
              (MonsterStatBlock{26000, 2574, 620, 20, 64350, 10, 10, 2400, 450, 8000, 800, 350, 19200, 1.48, 1, 80}));
    EXPECT_EQ(statsOf(502, 1, 4).gf_monsterHP, 36000);
    EXPECT_EQ(statsOf(502, 1, 4).gf_monsterDefence, 2250);
    EXPECT_EQ(statsOf(504, 1, 2).gf_monsterBlock, 38);
    EXPECT_EQ(statsOf(1005, 1, 1).gf_monsterHP, 30000);
}

TEST(MonsterStats, WeeklyDungeonsMakeAllButBossesElusive) {
    const Stage weekly{StageMode::weekly(3)};
    // Ordinary and named monsters gain 20 points, from 4 to 24 and from 6 to 26; the boss goes
    // without them.
    EXPECT_EQ(loadMonsterData(1, 1, weekly).gf_monsterEvasion, 24);
    EXPECT_EQ(loadNAMEDMonsterData(1, 1, weekly).gf_monsterEvasion, 26);
    EXPECT_EQ(loadMonsterData(505, 1, weekly).gf_monsterEvasion, 18);
}

TEST(MonsterStats, GoldAndHonorAreExactAtEveryLevel) {
    // The range goes past 33693, the level of floor 500 on difficulty 4. Growth computed in
    // floating point and then cut down could lose a coin at single levels, so every level is
    // tried.
    for (int level = 1; level < 40000; ++level) {
        ASSERT_EQ(statsOf(1, level, 1).gi_monsterGold, 2 * (99 + level));
        ASSERT_EQ(statsOf(1008, level, 1).gi_monsterHonor, 40 * (19 + level));
    }
}

TEST(MonsterTables, AgreeOnTheKinds) {
    EXPECT_EQ(allMonsterTraits().size(), NormalStatTable().size() + BossStatTable().size() + 2);
    for (const MonsterTraits& traits : allMonsterTraits()) {
        // Comparing addresses also finds a kind listed twice, since the lookup can return only one
        // of the two entries.
        EXPECT_EQ(&monsterTraits(traits.kind), &traits) << traits.kind;
        EXPECT_GT(statsOf(traits.kind, 1, 1).gf_monsterHP, 0) << traits.kind;
    }
}

TEST(MonsterTables, ShootersKeepTheirDistanceAndLungesReachTheHero) {
    constexpr float kHeroX = 230;
    constexpr Rect kHeroBox{kHeroX - 85, 160, 110, 90};
    for (const NormalStatRow& row : NormalStatTable()) {
        const MonsterAttack& attack = monsterTraits(row.kind).attack;
        if (attack.mode == AttackMode::Ranged) {
            EXPECT_GE(row.range, 400) << row.kind;
        } else {
            // A monster stops at its range and lunges over a share of it: with a range of 200 and
            // a lunge of 0.5 it lands 100 from the hero. Its box there must touch the hero's, or
            // its blows would visibly miss.
            const Vec2 landing{kHeroX + row.range * (1 - attack.lunge), kHeroBox.y};
            EXPECT_TRUE(monsterBox(row.kind, landing, 1).intersects(kHeroBox)) << row.kind;
        }
    }
}

TEST(Monsters, HitBoxesScaleAwayFromTheirFrontEdge) {
    const Rect box = monsterBox(14, {1000, 160}, 2);
    // Size 2 stretches width and height by 1.7, not by 2.
    EXPECT_EQ(box.x, 929);
    EXPECT_FLOAT_EQ(box.width, 113.6f * 1.7f);
    EXPECT_FLOAT_EQ(box.height, 110.7f * 1.7f);
    EXPECT_EQ(monsterBox(95, {1000, 160}, 2), (Rect{955, 160, 65, 70}));
}

TEST(Monsters, SkyreachScattersAllButItsBosses) {
    const Stage skyreach{StageMode::dungeon(5)};
    // The single roll belongs to the last line. Outside Skyreach, and for its bosses, the height
    // must be fixed and use no roll.
    LoadedDice dice{230};
    EXPECT_EQ(rollSpawnHeight(85, adventureAt(1, 1), dice), 345);
    EXPECT_EQ(rollSpawnHeight(517, skyreach, dice), 270);
    EXPECT_EQ(rollSpawnHeight(85, skyreach, dice), 175);
}

TEST(Monsters, WalkAndDash) {
    EXPECT_FLOAT_EQ(walkStep(10, 4, false), 20);
    EXPECT_FLOAT_EQ(walkStep(10, 1, true), 8);
    EXPECT_FLOAT_EQ(entryDashSeconds(2), 0.8f);
}

}  // namespace
}  // namespace kestrune::battle
