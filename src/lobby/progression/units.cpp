#include "lobby/progression/units.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Units::Units(GameTitle& lobby) : lobby_(lobby) {}

void Units::screenOpened(Screen) {}

void Units::screenClosed(Screen) {}

void Units::refresh() {}

void Units::showPartyPortraits() {}

void Units::GetServant(int, int) {}

void Units::GetArtifact(int, int) {}

}  // namespace kestrune::lobby
