/*
 * Checks the figures shown for a servant and a hero's damage per second.
 */
#include "lobby/rules/party_figures.h"

#include <gtest/gtest.h>

namespace kestrune::lobby {
namespace {

TEST(PartyFigures, CountCriticalShotsAndTheHerosGauge) {
    EXPECT_EQ(
        servantFigures(
            {.abilitySV_attack = 100, .abilitySV_attackSpeed = 50, .abilitySV_critP = 20, .abilitySV_critDamage = 250}),
        "260\n100\n50.0%\n20.0%(MAX90%)\n150.0%");
    // Without any values, each line shows a dash instead of a zero.
    EXPECT_EQ(servantFigures({}), "-\n-\n-\n-\n-");
    EXPECT_DOUBLE_EQ(
        damagePerSecond(
            {.knight_gaugeMax = 90, .knight_gaugeSkillCost = 10, .knight_attack = 100, .knight_attackSpeed = 100}),
        300);
}

}  // namespace

}  // namespace kestrune::lobby
