#pragma once

#include "drive/game/game.h"

namespace kestrune::drive {

/// What a player would call the screen: its scene, buttons and words. Motion, blinking and counting digits leave it
/// as it is, since they go on in a game that is stuck too.
std::string outlineScreen(const Game& game);

/// Tries every input there is, and stops at the first that changes the outline. True when none does.
bool isDeadEnd(Game& game);

}  // namespace kestrune::drive
