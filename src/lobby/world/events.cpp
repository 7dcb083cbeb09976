#include "lobby/world/events.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Events::Events(GameTitle& lobby) : lobby_(lobby) {}

void Events::showMissions() {}

void Events::hideMissions() {}

void Events::showQuests(bool) {}

void Events::changeAchv() {}

void Events::changeEvent() {}

void Events::PushSet() {}

}  // namespace kestrune::lobby
