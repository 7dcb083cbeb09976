/*
 * Draws a million summons from each table and compares the frequencies with the percentages
 * printed on the summon page. `stated` reads the page's text and `wordsFor` words each draw the
 * same way, so both sides meet under the same map keys. A change to the page's wording therefore
 * needs the same change in `wordsFor`.
 */
#include "lobby/rules/summon_draw.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "app/text/text_table.h"
#include "engine/core/chance.h"
#include "engine/core/numbers.h"
#include "lobby/rules/unit_figures.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

constexpr int kDraws = 1'000'000;

/// Per cents, by the words of the summon page.
using Shares = std::map<std::string, double>;

std::string wordsFor(const Draw& draw) {
    if (draw.prize == Prize::Souls) return fmt::format("{} soul{}", draw.souls, draw.souls > 1 ? "s" : "");
    // Row 0 is C and row 3 is S.
    return fmt::format("Grade {}", "CBAS"[rowOf(gradeOf(draw.id))]);
}

Shares stated(const std::string& text) {
    Shares shares;
    std::istringstream lines(text);
    // Takes the words up to the colon and the rest of the line as the share; `std::stod` stops at
    // a per cent sign. A line without a colon would run into the words of the next.
    for (std::string words, share; std::getline(lines, words, ':') && std::getline(lines, share);) {
        shares[words] = std::stod(share);
    }
    return shares;
}

using SummonOdds = PlayedLobby;

TEST_F(SummonOdds, AMillionDrawsOfEachTableMatchWhatThePageStates) {
    const TextTable& texts = lobby().texts;
    const std::pair<SummonKind, Shares> tables[] = {
        {SummonKind::PremiumSix, stated(texts["ServantBuy2"])},
        {SummonKind::Premium, stated(texts["ServantBuy5"])},
        {SummonKind::Normal, stated(texts["ServantBuy6"])},
        {SummonKind::NormalSix, stated(texts["ServantBuy6"])},
        {SummonKind::GradeS, {{"Grade S", 100}}},
        {SummonKind::GradeA, {{"Grade A", 100}}},
        {SummonKind::GradeB, {{"Grade B", 100}}},
    };
    SeededChance chance;
    std::map<Prize, std::set<int>> seen;
    for (const auto& [kind, odds] : tables) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::map<std::string, int> counts;
        int servantLead = 0;
        for (int summon = 0; summon < kDraws; ++summon) {
            // The last of six is never the guaranteed one.
            const Draw draw = drawSummon(kind, chance).back();
            ++counts[wordsFor(draw)];
            servantLead += (draw.prize == Prize::Servant) - (draw.prize == Prize::Artifact);
            seen[draw.prize].insert(draw.prize == Prize::Souls ? knightNumber(draw.hero) : draw.id);
        }
        // This must precede the loop, where `counts[words]` adds an entry for words never drawn.
        EXPECT_EQ(counts.size(), odds.size());
        for (const auto& [words, percent] : odds) {
            const double expected = kDraws * percent / 100;
            // Four standard deviations: at 10 per cent, 100,000 are expected, give or take 1,200.
            // At 100 per cent nothing may stray.
            EXPECT_NEAR(counts[words], expected, 4 * std::sqrt(expected * (1 - percent / 100))) << words;
        }
        EXPECT_NEAR(servantLead, 0, 4 * std::sqrt(kDraws));
    }
    EXPECT_EQ(seen[Prize::Souls], (std::set{1, 2, 3, 4, 5}));
    for (int id = 1; id <= kLastGradedId; ++id) {
        // Checks both ways: an id with gifts must turn up, and one without must never be drawn.
        EXPECT_EQ(seen[Prize::Servant].contains(id), giftsOf(UnitKind::Servant, id).has_value()) << id;
        EXPECT_EQ(seen[Prize::Artifact].contains(id), giftsOf(UnitKind::Artifact, id).has_value()) << id;
    }
}

TEST(SummonDraw, SixPremiumDrawsAlwaysHoldGradeAOrBetter) {
    SeededChance chance;
    int highSeconds = 0;
    for (int summon = 0; summon < kDraws; ++summon) {
        const std::vector<Draw> draws = drawSummon(SummonKind::PremiumSix, chance);
        ASSERT_TRUE(std::ranges::any_of(draws, [](const Draw& draw) { return draw.isAtLeast(UnitGrade::A); }));
        highSeconds += draws.at(1).isAtLeast(UnitGrade::A);
    }
    // The guarantee steps in only when all six have missed.
    EXPECT_NEAR(1.0 * highSeconds / kDraws, 0.22 + std::pow(0.78, 6), 0.002);
}

}  // namespace
}  // namespace kestrune::lobby
