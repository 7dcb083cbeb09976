/*
 * Pins how a hero's stats come from its kind, growth and bonuses. Each check builds a fresh block
 * from a hero and, where needed, the servant, artifact, miracle and aura bonuses, so no state
 * passes between cases. Growth is checked first, then the order in which bonuses apply, the caps,
 * and the rules that depend on the kind: auras and marks.
 */
#include "profile/stats/knight_stats.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using enum KnightKind;

TEST(KnightStats, OfANewHero) {
    const KnightStatBlock wren = loadDuvezadData({Wren});
    EXPECT_EQ(wren.knight_HPMax, 10000);
    EXPECT_EQ(wren.knight_attack, 300);
    EXPECT_EQ(wren.knight_skillDamage, 1800);
    EXPECT_EQ(wren.knight_critDamage, 360);
    EXPECT_EQ(wren.knight_critP, 2);
    EXPECT_EQ(wren.knight_gauge, 150);
    EXPECT_EQ(wren.knight_skillTime, 5);
    EXPECT_EQ(wren.knight_buffAttackSpeed, 20);

    const KnightStatBlock linnet = loadDuvezadData({Linnet});
    EXPECT_EQ(linnet.knight_critP, 10);
    EXPECT_EQ(linnet.knight_gaugeMax, 100);
    EXPECT_EQ(linnet.knight_buffAttackSpeed, 0);
}

// The derived figures move with attack: 7486.5 * 1.2 = 8983.8 for a critical hit, and the skill's
// factor is now 10 instead of a new hero's 6.
TEST(KnightStats, GrowWithLevelStarTierAndTracks) {
    const KnightStatBlock stats =
        loadDuvezadData({.kind = Wren, .level = 10, .star = 3, .tier = 4, .honorTrack = 5, .track1 = 2, .track2 = 3});
    EXPECT_FLOAT_EQ(stats.knight_HPMax, 5.3f * 18000);
    EXPECT_FLOAT_EQ(stats.knight_attack, 7486.5f);
    EXPECT_FLOAT_EQ(stats.knight_skillDamage, 74865);
    EXPECT_FLOAT_EQ(stats.knight_critDamage, 8983.8f);
    EXPECT_FLOAT_EQ(stats.knight_moveSpeed, 804.8f);
    EXPECT_EQ(stats.knight_attackSpeed, 101);
    EXPECT_EQ(stats.knight_defense, 150);
    EXPECT_EQ(stats.knight_gaugeMax, 200);
}

TEST(KnightStats, TiersAndStarsOutOfRangeCountAsTheNearestEnd) {
    const KnightStatBlock top = loadDuvezadData({.kind = Petrel, .star = 11, .tier = 11});
    EXPECT_EQ(top.knight_HPRegen, 30000 * 6 / 100);
    EXPECT_EQ(top.knight_skillDamageP, 1000);
    EXPECT_EQ(top.knight_skillTime, 7);
    // Star 0 and tier -1 give the 1800 that a new Wren has, so neither lowers the figure below its
    // start.
    EXPECT_EQ(loadDuvezadData({.kind = Petrel, .star = 0, .tier = -1}).knight_skillDamage, 1800);
}

// With a new hero's 10000 HP and 300 attack: (10000 * 2 + 5000) * 2 = 50000, and (300 * 2 + 100) *
// 1.5 = 1050. Adding the flat part first would give an attack of 1200, adding it last 1000, so the
// numbers tell the orders apart. Defense starts at 0: 100 * 1.2 = 120.
TEST(KnightStats, FlatBonusesComeBetweenTheTwoPerCentStages) {
    const KnightStatBlock stats = loadDuvezadData(
        {Shrike}, {.servant = {.abilitySV_hpPlus = 5000, .abilitySV_atkMulP = 50},
                   .artifacts = {.abilityAF_atkPlus = 100, .abilityAF_defPlus = 100, .abilityAF_defMulP = 20},
                   .miracles = {.vMiracle_atkPlusP = 100, .vMiracle_hpPlusP = 100, .vMiracle_hpMulP = 100}});
    EXPECT_EQ(stats.knight_HPMax, 50000);
    EXPECT_EQ(stats.knight_attack, 1050);
    EXPECT_EQ(stats.knight_defense, 120);
}

TEST(KnightStats, StayWithinTheirCaps) {
    // Puts one bonus, far too large or far too small, on six stats at once and returns them in a
    // fixed order, skill time last.
    const auto capped = [](KnightKind kind, float bonus) {
        ServantBonusBlock sv;
        sv.abilitySV_critPlusP = sv.abilitySV_evadeP = sv.abilitySV_blockP = sv.abilitySV_skillChargePlusP = bonus;
        sv.abilitySV_moveSpeedPlusP = sv.abilitySV_skillTimePlusP = bonus;
        const KnightStatBlock stats = loadDuvezadData({kind}, {sv});
        return std::array{stats.knight_critP,          stats.knight_evadeP,    stats.knight_blockP,
                          stats.knight_skillGaugeGain, stats.knight_moveSpeed, stats.knight_skillTime};
    };
    EXPECT_EQ(capped(Wren, 1000), (std::array<float, 6>{90, 90, 90, 300, 1040, 15}));
    EXPECT_EQ(capped(Wren, -1000), (std::array<float, 6>{0, 0, 0, 100, 10, 5}));
    // The lower end of the skill time depends on the kind: 3 for Petrel, 5 for Wren.
    EXPECT_EQ(capped(Petrel, -1000).back(), 3);
    EXPECT_EQ(loadDuvezadData({.kind = Wren, .track1 = 1000}).knight_attackSpeed, 400);
}

TEST(KnightStats, AnAuraRaisesOneStatOfEveryOtherKind) {
    using Block = KnightStatBlock;
    // The member pointer names the stat that the giver's aura raises. Gains written with 300 are
    // shares of a new hero's attack: 300 * 1.8 = 540.
    const std::tuple<KnightKind, float Block::*, float> auras[] = {{Wren, &Block::knight_skillDamage, 300 * 1.8f},
                                                                   {Linnet, &Block::knight_critP, 9},
                                                                   {Shrike, &Block::knight_lifeStealP, 3},
                                                                   {Robin, &Block::knight_attackSpeed, 9},
                                                                   {Petrel, &Block::knight_critDamage, 300 * 0.24f}};
    for (const auto& [giver, stat, gain] : auras) {
        // Made anew for each giver, so that the auras do not pile up.
        KnightBonuses bonuses;
        loadElvaneAuraData(bonuses.auras, giver, 10);
        for (const KnightKind kind : kAllKnights) {
            const float gained = loadDuvezadData({kind}, bonuses).*stat - loadDuvezadData({kind}).*stat;
            // The loop includes the giver, which must gain nothing itself. The tolerance absorbs
            // the rounding left by subtracting two floats.
            EXPECT_NEAR(gained, kind == giver ? 0 : gain, 0.01) << knightNumber(giver) << " to " << knightNumber(kind);
        }
    }
}

TEST(KnightStats, EachKindTakesOneMark) {
    const KnightBonuses bonuses{.servant = {.abilitySV_mark1 = 8, .abilitySV_mark2 = 12},
                                .artifacts = {.abilityAF_markStat2P = 3, .abilityAF_mark1 = 2, .abilityAF_mark3 = 4}};
    using Figures = std::array<float, 4>;
    // Rows follow the numeric value of the kind, columns the order of Figures below. Mark 1 is 8 +
    // 2 = 10 and also raises exp; mark 2 is 12 and raises gold to 12 + 3 = 15; mark 3 is 4. The 3
    // in gold comes from markStat2P, which every kind receives.
    const Figures expected[] = {{10, 10, 3, 0}, {12, 0, 15, 0}, {4, 0, 3, 4}, {12, 0, 15, 0}, {10, 10, 3, 0}};
    for (const KnightKind kind : kAllKnights) {
        const KnightStatBlock stats = loadDuvezadData({kind}, bonuses);
        EXPECT_EQ((Figures{stats.markP(), stats.knight_expPlusP, stats.knight_goldPlusP, stats.knight_markStat3P}),
                  expected[static_cast<int>(kind)]);
    }
}

}  // namespace
}  // namespace kestrune
