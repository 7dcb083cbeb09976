/*
 * Checks the experience curve, the gain rules, an account's rise through levels and the notices
 * tied to levels. The account tests seed the store first, build an Account on it, credit
 * experience, and then read both the object and the store, so that a value held only in memory
 * would show.
 */
#include "profile/account.h"

#include "profile/party.h"
#include "profile/profile_fixture.h"
#include "profile/stats/level_events.h"

namespace kestrune {
namespace {

using AccountTest = ProfileFixture;

TEST(Experience, NeedGrowsByBandsOfTenLevels) {
    // Floats near 777 million lie 64 apart, so exact equality also pins how the curve rounds.
    const std::pair<int, float> cases[] = {{0, 2700},     {1, 3240},         {9, 46440},         {10, 66150},
                                           {50, 4734450}, {99, 45009540.0f}, {100, 54927448.0f}, {200, 777697216.0f}};
    for (const auto& [level, need] : cases) EXPECT_EQ(expNeeded(level), need) << level;
}

TEST(Experience, ComesFromProgressAndTrainingWithTheHerosBonus) {
    EXPECT_TRUE(earnsExp(StageMode::progress(), false));
    EXPECT_TRUE(earnsExp(StageMode::progress(), true));
    EXPECT_FALSE(earnsExp(StageMode::chosen(11), false));
    EXPECT_FALSE(earnsExp(StageMode::dungeon(1), true));
    EXPECT_FALSE(earnsExp(StageMode::weekly(4), true));
    // Ten percent of 105 is 10.5, and the fraction of the total 115.5 is dropped. The next case
    // must stop at the largest int and not wrap.
    EXPECT_EQ(expGain(105, 10), 115);
    EXPECT_EQ(expGain(kIntMax, 50), kIntMax);
}

TEST_F(AccountTest, RisesOneLevelPerCreditAndRefillsActionPoints) {
    store.Save_float_Data(key::kAccountExp, 3000);
    Account account(store);
    // 3000 + 239 = 3239, one short of the 3240 that level 1 needs.
    EXPECT_EQ(account.credit(239), ExpOutcome::Gained);
    EXPECT_EQ(store.LoadData(key::kActionPoints), 0);

    // This brings the total to 8160. Level 1 takes 3240 and leaves 4920, enough for level 2 as
    // well, yet one credit raises one level only.
    EXPECT_EQ(account.credit(61 + 4860), ExpOutcome::LevelUp);
    EXPECT_EQ(account.level(), 2);
    EXPECT_EQ(store.LoadData(key::kActionPoints), 50);
    EXPECT_EQ(store.LoadData(key::kActionPointTime), kSecondsPerActionPoint);
    // A credit of nothing still settles the waiting level: 4920 - 4860 leaves 60.
    EXPECT_EQ(account.credit(0), ExpOutcome::LevelUp);
    EXPECT_EQ(account.exp(), 60);
    EXPECT_FLOAT_EQ(account.percent(), 60 / 75.6f);
}

TEST_F(AccountTest, DropsExperienceAtTheCap) {
    store.SaveData(key::kAccountLevel, 5000);
    store.Save_float_Data(key::kAccountExp, 7);
    Account account(store);
    EXPECT_EQ(account.credit(kIntMax), ExpOutcome::AtCap);
    EXPECT_EQ(account.level(), 100);
    EXPECT_EQ(account.exp(), 0);
}

TEST_F(AccountTest, SavesItselfAndCountsEachSecondOnce) {
    store.SaveData(key::kPlayTime, 100);
    store.SaveData(key::kPartyServant, 4, 0);
    Party party(store);
    party.servants.put(4, {.id = 1, .level = 6, .exp = 70});
    Account account(store);
    account.credit(3300);

    int battleTime = 25;
    account.MidSaveData(party, battleTime);
    // The same variable is passed again, and play time must still end at 100 + 25.
    account.MidSaveData(party, battleTime);
    EXPECT_EQ(store.LoadData(key::kPlayTime), 125);
    EXPECT_EQ(Account(store).level(), 2);
    EXPECT_EQ(Account(store).exp(), 60);
    EXPECT_EQ(store.LoadData(key::kServantLevel, 4), 6);
    EXPECT_EQ(store.LoadData(key::kServantExp, 4), 70);
}

TEST(LevelEvents, OnlyUnlocksEndTheRun) {
    std::vector<int> unlocks, notices;
    for (int level = 1; level <= kMaxAccountLevel; ++level) {
        if (const auto notice = levelNotice(level)) (notice->endsRun ? unlocks : notices).push_back(level);
    }
    EXPECT_EQ(unlocks, (std::vector{5, 7, 9, 12, 16, 20, 21, 24, 28, 29, 33, 35}));
    EXPECT_EQ(notices, (std::vector{6, 11, 17, 23}));
    EXPECT_EQ(levelAchievement(100), "goddessLv100");
    EXPECT_FALSE(levelAchievement(20));
}

}  // namespace
}  // namespace kestrune
