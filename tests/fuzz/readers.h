#pragma once

#include <string_view>

namespace kestrune {

/// Hands `bytes` to all that reads what came over the network: to the game as a reply, and to the built-in server as
/// a query and as a body. Gives whether they were a whole saved game.
bool feedReaders(std::string_view bytes);

}  // namespace kestrune
