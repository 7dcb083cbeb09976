#pragma once

#include <optional>
#include <string_view>

#include "drive/game/game.h"
#include "engine/nodes/button.h"

/// What a player sees of the game: the buttons in reach, the words on show and the darkness that points somewhere.
namespace kestrune::bot {

/// The scene's name, or "none".
std::string_view sceneName(const drive::Game& game);

/// The first button in reach that sends this; null when there is none.
const Button* buttonFor(const drive::Game& game, std::string_view dispatcher, int tag);
bool sees(const drive::Game& game, std::string_view dispatcher, int tag);
/// Any word on show that contains this.
bool reads(const drive::Game& game, std::string_view words);

/// The first hole of a shown overlay that darkens the rest of the screen to point at it.
std::optional<Rect> pointedHole(const drive::Game& game);
/// A note that explains a page, over all else.
bool showsHelp(const drive::Game& game);

}  // namespace kestrune::bot
