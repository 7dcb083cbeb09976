#include "lobby/online/cloud.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Cloud::Cloud(GameTitle& lobby) : lobby_(lobby) {}

}  // namespace kestrune::lobby
