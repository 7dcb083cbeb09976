/*
 * Pins the calculations about a single unit, from prices and quotes to the text of its abilities,
 * to worked values. They are called directly, without a lobby.
 */
#include "lobby/rules/units.h"

#include <gtest/gtest.h>

#include "lobby/rules/unit_figures.h"

namespace kestrune::lobby {
namespace {

using enum UnitKind;

TEST(Units, PricesFollowGradeAndLevel) {
    // The last two rows share id 151: from level 59 to 299 the first number of the quote stays at
    // 3,200,000, while the second grows from 1134 to 3294.
    const struct {
        Unit unit;
        int gold;
        int enhanceExp;
        DismantleQuote quote;
    } cases[] = {
        {{.id = 6, .level = 1}, 1000, 100, {50'000, 3}},
        {{.id = 31, .level = 29, .enhanceLevel = 29}, 28'200, 1950, {200'000, 90}},
        {{.id = 91, .level = 10, .enhanceLevel = 7}, 9950, 3400, {800'000, 90}},
        {{.id = 151, .level = 59, .enhanceLevel = 30}, 358'000, 20'000, {3'200'000, 1134}},
        {{.id = 151, .level = 299, .enhanceLevel = 31}, 8'950'000, 21'500, {3'200'000, 3294}},
    };
    for (const auto& [unit, gold, enhanceExp, quote] : cases) {
        SCOPED_TRACE(unit.level);
        EXPECT_EQ(unitLevelPrice(unit), gold);
        EXPECT_EQ(UpExpMax(unit.grade(), unit.enhanceLevel), enhanceExp);
        EXPECT_EQ(dismantleQuote(unit), quote);
    }
}

TEST(Units, AbilitiesAreWrittenEachInItsOwnForm) {
    // The id alone does not settle the form: 5 gives 12000 for a servant and 240 for an artifact.
    // Two abilities, as for 153, take a line each.
    const struct {
        UnitKind kind;
        int id;
        const char* atSeven;
    } cases[] = {{Servant, 5, "12000"},  {Servant, 34, "111%"}, {Servant, 35, "5.55%"}, {Servant, 153, "222%\n7.4%"},
                 {Artifact, 4, "1.85%"}, {Artifact, 5, "240"},  {Artifact, 92, "7.4%"}, {Artifact, 1001, ""}};
    for (const auto& [kind, id, atSeven] : cases) EXPECT_EQ(abilityFigures(kind, id, 7), atSeven);
}

TEST(Units, WhatDoesNotFightHasNoUndefinedFigure) {
    // The 50 experience points are there so that 0 percent cannot come from having gathered none.
    const Unit item{.id = 1003, .level = 1, .enhanceExp = 50};
    EXPECT_EQ(unitFigures(Servant, item).stats.back(), "-");
    EXPECT_EQ(enhancePercent(item), 0);
    EXPECT_FALSE(canDismantle(item));
}

}  // namespace
}  // namespace kestrune::lobby
