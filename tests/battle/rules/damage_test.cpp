/*
 * Checks how a hit turns into damage, stolen life or a miss, and how rage changes a monster's
 * figures. Hits on monsters pass evasion, then block, each with its own roll from LoadedDice.
 * Results are compared field by field, so a change in the order of a result's fields breaks these
 * tests too.
 */
#include "battle/rules/damage.h"

#include <gmock/gmock.h>

#include "battle/rules/loaded_dice.h"
#include "battle/rules/rage.h"

namespace kestrune::battle {
namespace {

using testing::FieldsAre;

TEST(Damage, DefenceLetsAtLeastATenthThrough) {
    EXPECT_EQ(afterDefence(500, 0), 500);
    EXPECT_NEAR(afterDefence(330, 30000), 60, 1e-3);
    // However high the defence, a tenth of the 500 remains.
    EXPECT_NEAR(afterDefence(500, 1e9f), 50, 0.1);
}

TEST(Damage, IsEvadedOrBlockedUnlessItIsSure) {
    const MonsterStatBlock target{.gf_monsterEvasion = 4, .gf_monsterBlock = 12};
    // The dice are passed by value, so each case starts with a fresh set.
    const auto bleedingHit = [&](DamageSource source, LoadedDice dice) {
        return rollHitOnMonster(100, source, target, true, dice);
    };
    // Evasion of 4 percent catches rolls below 40 of a thousand, and block of 12 percent those
    // below 120. Bleeding raises 100 to 150, and a block leaves 40 percent of it, 60. An evaded
    // hit ends after one roll.
    EXPECT_THAT(bleedingHit(DamageSource::Hero, {39}), FieldsAre(0, true, false));
    EXPECT_THAT(bleedingHit(DamageSource::Status, {40, 119}), FieldsAre(60, false, true));
    EXPECT_THAT(bleedingHit(DamageSource::Goddess, {40, 120}), FieldsAre(150, false, false));
    // The empty dice prove that sure damage rolls for nothing; a single roll would fail the test.
    EXPECT_THAT(bleedingHit(DamageSource::Sure, {}), FieldsAre(150, false, false));
}

TEST(Damage, OnlyThePartysOwnHitsStealLife) {
    EXPECT_EQ(stolenLife(200, DamageSource::Sure, 3), 6);
    EXPECT_EQ(stolenLife(200, DamageSource::Goddess, 3), 0);
}

TEST(Damage, MonstersStrikeCriticallyOnTheHighestRolls) {
    const MonsterStatBlock attacker{.gf_monsterAttack = 10.9, .gf_monsterCritChance = 4, .gf_monsterCritAttack = 3e9};
    // With a chance of 4 percent, 96 is still a plain blow and 97 a critical one. The plain 10.9
    // is cut to 10, and 3e9 stops at the largest int instead of overflowing.
    LoadedDice dice{96, 97};
    EXPECT_THAT(rollMonsterBlow(attacker, dice), FieldsAre(10, false));
    EXPECT_THAT(rollMonsterBlow(attacker, dice), FieldsAre(std::numeric_limits<int>::max(), true));
}

TEST(Rage, RaisesOnlyWhatTheSkillNames) {
    const MonsterStatBlock calm{1000, 200, 600, 8, 300, 5, 10, 1500, 400};
    // Skill 1 raises the second figure from 200 to 260 and the third from 600 to 900; the others
    // must stay as they were.
    EXPECT_EQ(enraged(calm, rageSkill(1)), (MonsterStatBlock{1000, 260, 900, 8, 300, 5, 10, 1500, 400}));
    EXPECT_EQ(enraged(calm, rageSkill(6)), (MonsterStatBlock{1000, 200, 900, 8, 300, 40, 10, 1500, 480}));
    // Skill 9 adds 60 to the seventh figure and 18000 to the eighth.
    EXPECT_EQ(enraged(calm, rageSkill(9)), (MonsterStatBlock{1000, 200, 600, 8, 300, 5, 70, 19500, 400}));
    EXPECT_EQ(enraged(calm, rageSkill(0)), calm);
    EXPECT_EQ(hpAfterRageHeal(500, 1000, rageSkill(7)), 700);
    // The heal is 200 of 1000 hit points, so 900 would pass the maximum and is held at 1000.
    EXPECT_EQ(hpAfterRageHeal(900, 1000, rageSkill(7)), 1000);
}

TEST(Rage, BossesThatSpeedUpDoNotDashAsWell) {
    std::vector<MonsterKind> kinds;
    for (const MonsterTraits& traits : allMonsterTraits()) {
        if (skipsDashInRage(traits.kind)) kinds.push_back(traits.kind);
    }
    // The kinds are compared in the order of the traits table, so moving an entry there changes
    // this result as well.
    EXPECT_EQ(kinds, (std::vector{502, 503, 506, 508, 509, 513, 514, 515, 517, 520, 533, 1001, 1002, 1005, 1007}));
}

}  // namespace
}  // namespace kestrune::battle
