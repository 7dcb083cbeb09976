#pragma once

#include "battle/rules/stage.h"

namespace kestrune::battle {

/// The level of the monsters on the stage's floor, training's reduction included.
int monsterLevel(const Stage& stage);

}  // namespace kestrune::battle
