#include "lobby/world/lobby_clock.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

LobbyClock::LobbyClock(GameTitle& lobby) : lobby_(lobby) {}

void LobbyClock::SumTime() {}

void LobbyClock::setTimeVerData() {}

}  // namespace kestrune::lobby
