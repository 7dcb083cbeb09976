/*
 * Checks the rules of campaign and dungeons on plain values: which chapter opens, which star box
 * is next, what a sweep costs and gives, and how floor counts tell what was won. The rules are
 * called directly, without a lobby.
 */
#include <gtest/gtest.h>

#include "lobby/rules/campaign.h"
#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {
namespace {

using List = std::vector<Goods>;

TEST(Campaign, OpensOnTheChapterOfTheNextFloor) {
    // A chapter spans 50 floors, and ten chapters raise the first number: floor 551 is (551 - 1) /
    // 50 = 11, so {1, 1}. Past floor 2000 the first number stays at 3 and the second starts over.
    const std::pair<int, Chapter> cases[]{{1, {0, 0}},   {500, {0, 9}},  {501, {1, 0}}, {550, {1, 0}},
                                          {551, {1, 1}}, {2000, {3, 9}}, {2001, {3, 0}}};
    for (const auto& [progress, chapter] : cases) EXPECT_EQ(Chapter::of(progress), chapter) << progress;
    EXPECT_FALSE((Chapter{1, 0}.isCleared(550, 4)));
    EXPECT_FALSE((Chapter{1, 1}.isReached(550)));
}

TEST(Campaign, StarBoxesOpenInOrderAndGrowWithTheChapter) {
    // The first argument counts the boxes already opened and the result is the index of the next
    // one, so after three there is none, whatever the stars.
    EXPECT_EQ(claimableBox(0, 15), 0);
    EXPECT_EQ(claimableBox(1, 9), std::nullopt);
    EXPECT_EQ(claimableBox(2, 15), 2);
    EXPECT_EQ(claimableBox(3, 15), std::nullopt);

    const Chapter chapter{2, 7};
    EXPECT_EQ(starBoxReward(chapter, 0).front(), (Goods{material(46), 40}));
    EXPECT_EQ(starBoxReward(chapter, 0).back(), (Goods{material(50), 40}));
    EXPECT_EQ(starBoxReward(chapter, 1), (List{{Good::Sapphires, 150}}));
    EXPECT_EQ(starBoxReward(chapter, 2), (List{{Good::CommonSouls, 3}}));
}

TEST(Dungeons, SweepsCostAndGiveByDungeonAndDifficulty) {
    const Dungeon foundry = Dungeon::behind(2, 3);
    EXPECT_EQ(foundry.sweepPrice(1).amount, 3);
    EXPECT_EQ(foundry.sweepReward(1), (List{{ticket(2), 9}, {ticket(1), 1}, {Good::Adamant, 120}}));

    const Dungeon mists = Dungeon::behind(kWeeklyEntrance, 1);
    EXPECT_EQ(mists.sweepPrice(4).amount, 9);
    EXPECT_EQ(mists.sweepReward(3), (List{{soulStone(4), 70}, {soulStone(5), 70}}));
    const List all = Dungeon::behind(kWeeklyEntrance, 3).sweepReward(1);
    // Must hold before the list is indexed up to 8 below.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[6], (Goods{soulStone(6), 56}));
    EXPECT_EQ(all[8], (Goods{soulStone(8), 7}));
}

TEST(Dungeons, OnlyAnUnbegunDifficultyBelowAnOpenOneCanBeSwept) {
    // A count of 11 means ten floors cleared, and 1 means open but not begun. Difficulty 1 is
    // finished and 2 is under way; 4 is unbegun like 3, but has no open one above it.
    constexpr DungeonProgress progress{{11, 2, 1, 1}};
    for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
        EXPECT_EQ(progress.canSweep(difficulty), difficulty == 3) << difficulty;
    }
}

TEST(Dungeons, ADifficultyWonOnceStaysWonThroughTheDailyReset) {
    struct Case {
        DungeonProgress progress;
        int difficulty;
        bool won;
    };
    // The reset turns 11 back into 1, so the lasting sign of a win is that the next difficulty is
    // above 0: {1, 1, 0, 0} has won the first, {1, 0, 0, 0} has not.
    const Case cases[] = {
        {{{11, 0, 0, 0}}, 1, true},   // cleared today, the next difficulty not opened yet
        {{{1, 1, 0, 0}}, 1, true},    // after the reset
        {{{10, 0, 0, 0}}, 1, false},  // one floor short
        {{{1, 0, 0, 0}}, 1, false},  {{{1, 1, 1, 0}}, 2, true},
        {{{1, 1, 1, 11}}, 4, true},  // the last difficulty opens nothing
        {{{1, 1, 1, 1}}, 4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.progress.hasWon(c.difficulty), c.won)
            << c.progress.floors[0] << c.progress.floors[1] << c.progress.floors[2] << c.progress.floors[3];
    }
}

}  // namespace
}  // namespace kestrune::lobby
