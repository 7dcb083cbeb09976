#pragma once

#include <span>

#include "battle/rules/monster_kind.h"

namespace kestrune::battle {

/// A value at difficulty 1 and what each further difficulty adds.
struct Stepped {
    double first;
    double step;

    constexpr double at(int difficulty) const { return first + step * (difficulty - 1); }
};

/// What the named form of a kind does not derive from the ordinary one.
struct NamedStatRow {
    double interval;
    double range;
    double barHeight;
    int breakHits;
};

/// An ordinary kind at level 1. Bonuses and chances are in per cent.
struct NormalStatRow {
    MonsterKind kind;
    double hp;
    double attack;
    double critBonus;
    double speed;
    Stepped interval;
    double critChance;
    double evasion;
    double block;
    double defence;
    double range;
    double barHeight;
    int breakHits;
    NamedStatRow named;
};

/// The stats that a boss raises with the difficulty, as bits.
enum BossStrength : unsigned {
    kStrongHP = 1 << 0,
    kStrongAttack = 1 << 1,
    kStrongCritAttack = 1 << 2,
    kStrongCritChance = 1 << 3,
    kStrongEvasion = 1 << 4,
    kStrongBlock = 1 << 5,
    kMightyBlock = 1 << 6,  ///< twice the gain of `kStrongBlock`
    kStrongDefence = 1 << 7,
};

struct BossStatRow {
    MonsterKind kind;
    Stepped speed;
    Stepped interval;
    int breakHits;
    double range;
    double barHeight;
    unsigned strengths;
};

std::span<const NormalStatRow> NormalStatTable();
std::span<const BossStatRow> BossStatTable();

}  // namespace kestrune::battle
