#include "lobby/progression/heroes.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Heroes::Heroes(GameTitle& lobby) : lobby_(lobby) {}

void Heroes::choosePartySlot(int) {}

void Heroes::screenClosed() {}

void Heroes::showGoddess(bool) {}

void Heroes::showGoddessInfo(bool) {}

void Heroes::showGoddessFigures(const std::string&) {}

void Heroes::showBlessings(bool) {}

void Heroes::changeUpSpriteSetting() {}

}  // namespace kestrune::lobby
