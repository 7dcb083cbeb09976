/*
 * Builds a quest board from a small servant inventory and checks which quests run, what finishing
 * costs and what a haul brings. The inventory holds two copies of servant 33 with different stars,
 * so the tests can tell whether the better copy sets the haul.
 */
#include "lobby/rules/quests.h"

#include <gtest/gtest.h>

#include <set>

#include "profile/profile_fixture.h"

namespace kestrune::lobby {
namespace {

struct QuestRules : ProfileFixture {
    QuestRules() {
        servants.put(1, {.id = 33, .level = 9, .star = 1});
        servants.put(2, {.id = 33, .level = 1, .star = 2});
        servants.put(3, {.id = 1001, .level = 1});
        servants.put(100, {.id = 152, .level = 1});
    }
    UnitInventory servants{store, kServantTraits};
};

TEST_F(QuestRules, OnlyQuestsOfOwnedServantsRun) {
    const QuestBoard board = questBoard(servants);
    EXPECT_EQ(std::ranges::count(board, true, &Quest::open), 2);
    EXPECT_EQ(board[8].gi_questPeriod, 21'600);
    EXPECT_EQ(board[19].gi_questPeriod, 86'400);

    QuestTimers timers{500};
    timers[8] = 7;
    timers[19] = 100;
    // At place 8, 7 runs out and must read `kQuestTimeUp`; at place 19, 100 becomes 90. The 500 at
    // place 0 neither runs nor counts as the longest time.
    passQuestTime(timers, board, 10);
    EXPECT_EQ(timers[0], 500);
    EXPECT_EQ(timers[8], kQuestTimeUp);
    EXPECT_EQ(longestQuestTime(timers, board), 90);
}

TEST_F(QuestRules, FinishingAtOnceCostsGemsByTheServantsGrade) {
    const QuestBoard board = questBoard(servants);
    constexpr int kCosts[] = {100, 500, 1000, 3000};
    for (int place = 0; place < kQuestCount; ++place) {
        // Places 0 to 5 cost 100 and places 18 to 23 cost 3000.
        EXPECT_EQ(board[place].gi_questFinishCost, (Goods{Good::Gems, kCosts[place / 6]})) << place;
    }
}

TEST_F(QuestRules, AHaulFollowsTheBestStar) {
    const QuestBoard board = questBoard(servants);
    SeededChance chance;
    std::set<int> found;
    int bonuses = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const QuestHaul haul = drawHaul(board[8], chance);
        ASSERT_EQ(haul.materials.amount, 9);
        ASSERT_EQ(haul.keys, (Goods{Good::Keys, 2}));
        bonuses += haul.bonus == Goods{Good::Emeralds, 18};
        found.insert(haul.materials.kind - Good::Material);
    }
    EXPECT_EQ(found, (std::set{21, 22, 23, 24, 25}));
    // At a chance of 0.4 the standard deviation is about 15, so 50 allows for three.
    EXPECT_NEAR(bonuses, 400, 50);
    EXPECT_GE(drawHaul(board[19], chance).materials.kind, material(66));
}

}  // namespace
}  // namespace kestrune::lobby
