/*
 * Checks the arithmetic of the allies' shots, critical hits and skills, and of hits on the hero.
 * LoadedDice replaces chance, so each expected value belongs to a known roll. The order of the
 * numbers in the dice is part of the test: a rule that rolls more often or in another order reads
 * the wrong number.
 */
#include <gtest/gtest.h>

#include "battle/rules/allied_fire.h"
#include "battle/rules/damage.h"
#include "battle/rules/hero_kinds.h"
#include "loaded_dice.h"

namespace kestrune::battle {
namespace {

TEST(AlliedFire, ShotsFlyTowardsTheirTarget) {
    const Vec2 feet{230, 160};
    const Launch level = heroLaunch(feet, straightAhead(feet));
    EXPECT_FLOAT_EQ(level.velocity.x, 29.4f);
    EXPECT_FLOAT_EQ(level.velocity.y, 0);

    const Launch rising = heroLaunch(feet, {530, 500});
    // A climbing shot has a negative rotation but a positive vertical speed. Here 14.85 is 21
    // times the sine of 45 degrees; the level speed of 29.4 would give 20.8.
    EXPECT_NEAR(rising.rotation, -45, 0.01);
    EXPECT_NEAR(rising.velocity.y, 14.85, 0.01);

    // The target is 400 across and 300 down, a sine of 0.6, so 6.6 fits a speed of 11. The angle
    // is taken from the given point, not from the start 24 right and 2 up.
    const Launch diving = goddessLaunch({100, 400}, {500, 100});
    EXPECT_NEAR(diving.velocity.y, -6.6, 0.01);
    EXPECT_NEAR(diving.start.x, 124, 0.01);
    EXPECT_NEAR(diving.start.y, 402, 0.01);
}

TEST(AlliedFire, AHeroCritsOnePointAboveTheFigureAndOnlyARunningBuffHelps) {
    Buffs buffs{.gf_buffCritChance = 20};
    // A roll equal to the chance still hits: 0 passes at a chance of 0. With the buff running, 5.9
    // + 20 = 25.9 lets 25 pass and 26 fail.
    LoadedDice dice{0, 1, 25, 26};
    EXPECT_TRUE(rollHeroCrit(0, buffs, dice));
    EXPECT_FALSE(rollHeroCrit(0, buffs, dice));
    buffs.gb_buffCritChance = true;
    EXPECT_TRUE(rollHeroCrit(5.9f, buffs, dice));
    EXPECT_FALSE(rollHeroCrit(5.9f, buffs, dice));
}

TEST(AlliedFire, TheGoddessRollsDamageAndCritApart) {
    const GoddessStatBlock goddess{.goddess_attack = 100, .goddess_critP = 10, .goddess_critDamage = 200};
    const Buffs buffs{.gb_buffCritDamage = true, .gb_buffAttack = true, .gf_buffCritDamage = 50, .gf_buffAttack = 20};
    // Each blow uses two rolls, first for the damage and then for the critical mark, and 91
    // succeeds where 90 fails at 10 percent. The attack is 120 with its buff: 240 is twice that,
    // 180 one and a half times.
    LoadedDice dice{91, 90, 90, 91};
    const GoddessBlow heavy = rollGoddessBlow(goddess, buffs, dice);
    EXPECT_FLOAT_EQ(heavy.damage, 240);
    EXPECT_FALSE(heavy.critical);
    const GoddessBlow showy = rollGoddessBlow(goddess, buffs, dice);
    EXPECT_FLOAT_EQ(showy.damage, 180);
    EXPECT_TRUE(showy.critical);
}

TEST(HeroSkill, DamageIsSharedAmongTheHits) {
    // A fifth of 1234 is 246.8, and the fraction is cut off.
    EXPECT_EQ(skillHitDamage(KnightKind::Linnet, 1234, {}), 246);
    EXPECT_EQ(skillHitDamage(KnightKind::Wren, 1000, {.gb_buffAttack = true, .gf_buffAttack = 20}), 1200);
    // A figure far beyond the range of int must not turn negative when converted.
    EXPECT_GT(skillHitDamage(KnightKind::Wren, 1e12f, {.gb_buffAttack = true, .gf_buffAttack = 20}), 0);
}

TEST(HitOnHero, EvasionComesBeforeDefenceAndBlock) {
    const KnightStatBlock knight{.knight_evadeP = 5, .knight_blockP = 10, .knight_defense = 30000};
    // Chances count in thousandths: 5 percent evades on 49 but not on 50, and 10 percent blocks on
    // 99 but not on 100. An evaded hit takes no second roll. A block leaves 40 percent of the 60
    // that defence lets through, which is 24.
    LoadedDice dice{49, 50, 99, 50, 100};
    EXPECT_TRUE(rollHitOnHero(330, knight, dice).evaded);
    EXPECT_NEAR(rollHitOnHero(330, knight, dice).damage, 24, 0.01);
    EXPECT_NEAR(rollHitOnHero(330, knight, dice).damage, 60, 0.01);
}

}  // namespace
}  // namespace kestrune::battle
