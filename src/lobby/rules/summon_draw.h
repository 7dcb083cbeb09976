#pragma once

#include <vector>

#include "profile/ids.h"

namespace kestrune {
class Chance;
}

namespace kestrune::lobby {

/// The first six are the cards of the summon page, in their order.
enum class SummonKind { PremiumSix, Premium, Normal, GradeS, GradeA, GradeB, NormalSix = 20 };

enum class Prize { Servant, Artifact, Souls };

/// One result of a summon.
struct Draw {
    Prize prize = Prize::Servant;
    int id = 0;                          ///< Of a unit.
    KnightKind hero = KnightKind::None;  ///< Whose souls, and how many.
    int souls = 0;
    int roll = 0;  ///< 1..1000, where a table was asked.

    constexpr bool isAtLeast(UnitGrade grade) const { return prize != Prize::Souls && gradeOf(id) >= grade; }
};

constexpr int drawCount(SummonKind kind) {
    return kind == SummonKind::PremiumSix || kind == SummonKind::NormalSix ? 6 : 1;
}

std::vector<Draw> drawSummon(SummonKind kind, Chance& chance);

/// Any one of the servants or artifacts of a grade.
int drawUnit(Prize prize, UnitGrade grade, Chance& chance);

/// The lowest id of a grade. Those of its units follow without a gap.
constexpr int firstIdOf(UnitGrade grade) {
    constexpr std::array kFirstIds{1, 31, 91, 151};
    return kFirstIds[gradeNumber(grade) - 1];
}

}  // namespace kestrune::lobby
