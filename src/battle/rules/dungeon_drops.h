#pragma once

#include <vector>

#include "battle/rules/drops.h"

namespace kestrune::battle {

/// What a death leaves in a dungeon, where nothing is left to chance.
std::vector<Drop> dungeonDrops(const Stage& stage, const Fallen& monster);

}  // namespace kestrune::battle
