#pragma once

#include "drive/game/game.h"

namespace kestrune::drive {

/// Plays at random, launching again whenever the app ends. Throws a `Failure` when the profile breaks an invariant or
/// the game comes to a dead end.
void runMonkey(Game& game, std::uint32_t inputs);

}  // namespace kestrune::drive
