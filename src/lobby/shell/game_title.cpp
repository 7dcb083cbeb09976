#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

GameTitle::GameTitle(const AppContext& context) : AppScene("GameTitle", context) {}

}  // namespace kestrune::lobby
