#pragma once

#include <string>

#include "profile/stats/party_stats.h"

namespace kestrune::lobby {

/// How someone shoots. The speed and the chance are per cents; `critDamage` is the whole damage of a critical shot.
struct Shooter {
    double attack;
    double attackSpeed;
    double critP;
    double critDamage;

    /// What a critical shot adds, in per cent.
    double critBonus() const;
    double damagePerSecond() const;
};

/// Less than the shots alone would do, since a hero's gauge runs out.
double damagePerSecond(const KnightStatBlock& hero);

// Columns of figures, one to a line, with dashes for someone who is not there.

std::string goddessFigures(const GoddessStatBlock& goddess);
std::string servantFigures(const ServantBonusBlock& servant);
std::string heroFigures(const KnightStatBlock& hero);

}  // namespace kestrune::lobby
