#include "lobby/guide/guide.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Guide::Guide(GameTitle& lobby) : lobby_(lobby) {}

bool Guide::tellArrival() {
    return false;
}

void Guide::prompt() {}

bool Guide::isStoryShown() const {
    return false;
}

void Guide::onTouch(TouchPhase, const Touch&) {}

void Guide::onBackKey() {}

}  // namespace kestrune::lobby
