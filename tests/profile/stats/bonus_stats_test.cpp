/*
 * Pins the figures that single units, levels and blessings turn into, comparing plain blocks
 * without a saved profile. Artifacts are folded into one block and servants are loaded one at a
 * time, while the goddess takes an account level and the bonuses made from blessing levels. Ids
 * and grades beyond the table's ends are tried beside ordinary ones.
 */
#include <gtest/gtest.h>

#include "profile/stats/party_stats.h"

namespace kestrune {
namespace {

// Loads every artifact into the same block, so a later one must add to what the earlier ones left
// there.
ArtifactBonusBlock wearing(std::initializer_list<Unit> artifacts) {
    ArtifactBonusBlock block;
    for (const Unit& artifact : artifacts) loadArtefactData(block, artifact);
    return block;
}

TEST(ArtifactStats, GiveDefenseAbilityMarkStarAndAwakening) {
    const auto block = wearing({{.id = 153, .level = 40, .enhanceLevel = 33, .star = 3, .tier = 1}});
    EXPECT_EQ(block.abilityAF_defPlus, 1337);
    // 18.9 has no exact binary form, so this check allows a few units of rounding.
    EXPECT_FLOAT_EQ(block.abilityAF_atkMulP, 18.9f);
    EXPECT_EQ(block.abilityAF_mark2, 10);
    EXPECT_EQ(block.abilityAF_hpMulP, 6);
    EXPECT_EQ(block.abilityAF_blockP, 1);
    EXPECT_EQ(block.abilityAF_defMulP, 2);

    const auto lesser = wearing({{.id = 33, .level = 10, .enhanceLevel = 3, .tier = 5}});
    EXPECT_EQ(lesser.abilityAF_defPlus, 82);
    EXPECT_EQ(lesser.abilityAF_hpPlus, 8000);
    EXPECT_EQ(lesser.abilityAF_defMulP, 0) << "only the top grade awakens";
}

TEST(ArtifactStats, AddUpAndStopAtTheTopStarAndTier) {
    EXPECT_EQ(wearing({{152}, {152}}).abilityAF_critPlusP, 18);
    EXPECT_EQ(wearing({{.id = 96, .enhanceLevel = 10, .star = 12}}).abilityAF_hpMulP, 29.5f);
    // One tier gives 2 in the test above, so 20 is ten tiers' worth: tier 12 counts as 10.
    EXPECT_EQ(wearing({{.id = 151, .tier = 12}}).abilityAF_defMulP, 20);
    EXPECT_EQ(wearing({{33, 1}, {0}, {6, 1}, {1001, 1}}).abilityAF_defPlus, 40);
}

TEST(ServantStats, FollowGradeGrowthStarAndTier) {
    using Figures = std::array<float, 4>;
    // Figures stand in the order attack, attack speed, critP, critDamage. An empty list means four
    // zeros, expected for ids 7 and 1002.
    const std::pair<Unit, Figures> cases[] = {
        {{1}, {100, 50, 1, 120}},
        {{.id = 31, .level = 5, .enhanceLevel = 1, .star = 1, .tier = 10}, {2000, 50, 3, 2600}},
        {{.id = 96, .star = -1}, {400, 50, 3, 560}},
        {{.id = 151, .star = 12, .tier = 11}, {1800, 50, 22, 4500}},
        {{7, 1}, {}},
        {{1002, 1}, {}},
    };
    for (const auto& [unit, expected] : cases) {
        const ServantBonusBlock sv = loadServantData(unit);
        EXPECT_EQ((Figures{sv.abilitySV_attack, sv.abilitySV_attackSpeed, sv.abilitySV_critP, sv.abilitySV_critDamage}),
                  expected)
            << unit.id;
    }
    // The same unit has 50 without the artifact, so a plain sum would be 450; 400 is the ceiling.
    EXPECT_EQ(loadServantData({1}, {.abilityAF_servantSpeedPlus = 400}).abilitySV_attackSpeed, 400);
}

TEST(ServantStats, TheTopGradeHasTwoAbilities) {
    const ServantBonusBlock sv = loadServantData({.id = 151, .enhanceLevel = 10});
    EXPECT_EQ(sv.abilitySV_critDmgPlusP, 16);
    EXPECT_EQ(sv.abilitySV_atkMulP, 16);
    EXPECT_EQ(sv.abilitySV_mark2, 20);
}

TEST(GoddessStats, FollowTheAccountLevelAndHerBlessings) {
    const GoddessStatBlock first = loadGoddessData(1, {});
    EXPECT_EQ(first.goddess_attack, 500);
    EXPECT_EQ(first.goddess_critDamage, 600);
    EXPECT_EQ(first.goddess_skillHeal, 10000);

    // Critical damage is 7800 / 6000 = 1.3 times the attack here, against 600 / 500 = 1.2 times
    // without blessings.
    const GoddessStatBlock blessed = loadGoddessData(10, miracleBonuses({.G_Miracle_Lv = {2, 10, 5, 20, 7, 4}}));
    EXPECT_EQ(blessed.goddess_attack, 6000);
    EXPECT_EQ(blessed.goddess_attackSpeed, 6);
    EXPECT_EQ(blessed.goddess_critDamage, 7800);
    EXPECT_EQ(blessed.goddess_critP, 6);
    EXPECT_EQ(blessed.goddess_mpGain, 107);
    EXPECT_EQ(blessed.goddess_skillHeal, 25500);
}

}  // namespace
}  // namespace kestrune
