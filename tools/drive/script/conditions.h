#pragma once

#include "drive/game/game.h"
#include "drive/script/words.h"

namespace kestrune::drive {

/// A question about the game, which can be asked again after each frame. Asking changes nothing.
struct Condition {
    std::function<bool()> holds;
    /// How things stand, for a failure's message.
    std::function<std::string()> found;
};

/// Reads a condition, which may point into `words`.
Condition parseCondition(Game& game, Words& words);

}  // namespace kestrune::drive
