/*
 * Draws the results of a summon. `drawSummon` asks `drawOne` for each result, which either rolls
 * on a table of odds or, for a summon of a fixed grade, goes straight to a unit of that grade.
 * Both ways end in `drawUnit` when the prize is a unit. The six premium draws are checked once
 * more at the end, for the guarantee.
 */
#include "lobby/rules/summon_draw.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/numbers.h"

namespace kestrune::lobby {
namespace {

using enum UnitGrade;

constexpr int kRollSides = 1000;
constexpr int kServantsOfGrade = 6;
constexpr std::array kArtifactsOfGrade{5, 6, 7, 8};
/// The draw that the guarantee replaces.
constexpr int kGuaranteedDraw = 1;

/// The highest rolls that give a servant or an artifact of the grade, or that many souls.
struct Band {
    // The limits are running totals within 1..1000, not chances: each range starts just above the
    // limit before it.
    UnitGrade grade;
    int servantUpTo;
    int artifactUpTo;
    int soulsUpTo;
    int souls;
};
using Odds = std::array<Band, 3>;

// Rolls 1..10 give a servant of grade S, 11..20 an artifact, 21..30 souls, and 31 starts grade A.
// The bands must rise, and the last must end at `kRollSides`, or a high roll would find no band.
constexpr Odds kPremiumSixOdds{{{S, 10, 20, 30, 7}, {A, 130, 230, 260, 6}, {B, 590, 920, kRollSides, 5}}};
constexpr Odds kPremiumOdds{{{S, 10, 20, 25, 5}, {A, 125, 225, 240, 4}, {B, 590, 940, kRollSides, 3}}};
constexpr Odds kNormalOdds{{{A, 10, 20, 25, 3}, {B, 125, 225, 235, 2}, {C, 595, 955, kRollSides, 1}}};

Draw drawFrom(const Odds& odds, Chance& chance) {
    const int roll = chance.below(kRollSides) + 1;
    // Finds the first band whose last roll is not below this one: 130 passes S, which ends at 30,
    // and lands in A.
    const Band& band = *std::ranges::lower_bound(odds, roll, {}, &Band::soulsUpTo);
    if (roll > band.artifactUpTo) {
        return {
            .prize = Prize::Souls, .hero = kAllKnights[chance.below(kKnightKinds)], .souls = band.souls, .roll = roll};
    }
    const Prize prize = roll <= band.servantUpTo ? Prize::Servant : Prize::Artifact;
    return {.prize = prize, .id = drawUnit(prize, band.grade, chance), .roll = roll};
}

Draw drawOfGrade(UnitGrade grade, Chance& chance) {
    // Servant or artifact at even odds. No table is asked, so `roll` stays 0.
    const Prize prize = chance.below(2) == 0 ? Prize::Servant : Prize::Artifact;
    return {prize, drawUnit(prize, grade, chance)};
}

Draw drawOne(SummonKind kind, Chance& chance) {
    switch (kind) {
        case SummonKind::PremiumSix: return drawFrom(kPremiumSixOdds, chance);
        case SummonKind::Premium: return drawFrom(kPremiumOdds, chance);
        case SummonKind::GradeS: return drawOfGrade(S, chance);
        case SummonKind::GradeA: return drawOfGrade(A, chance);
        case SummonKind::GradeB: return drawOfGrade(B, chance);
        case SummonKind::Normal:
        case SummonKind::NormalSix: break;
    }
    return drawFrom(kNormalOdds, chance);
}

}  // namespace

int drawUnit(Prize prize, UnitGrade grade, Chance& chance) {
    // Relies on the ids of a grade being consecutive: servants of the grade that starts at 91 are
    // 91..96.
    return firstIdOf(grade) +
           chance.below(prize == Prize::Servant ? kServantsOfGrade : kArtifactsOfGrade[rowOf(grade)]);
}

std::vector<Draw> drawSummon(SummonKind kind, Chance& chance) {
    std::vector<Draw> draws(drawCount(kind));
    for (Draw& draw : draws) draw = drawOne(kind, chance);
    const auto isHigh = [](const Draw& draw) { return draw.isAtLeast(A); };
    // Souls never count as high, even from the S band. The replacement is of grade A exactly, and
    // the draw it overwrites is lost.
    if (kind == SummonKind::PremiumSix && std::ranges::none_of(draws, isHigh)) {
        draws[kGuaranteedDraw] = drawOfGrade(A, chance);
    }
    return draws;
}

}  // namespace kestrune::lobby
