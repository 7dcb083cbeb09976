#include "lobby/progression/forge.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Forge::Forge(GameTitle& lobby) : lobby_(lobby) {}

void Forge::openSummon() {}

void Forge::showSummonTimes() {}

bool Forge::isSummonResultShown() const {
    return false;
}

void Forge::onTag(UnitScreen&, UnitTag) {}

void Forge::pageOpened(UnitScreen&) {}

void Forge::pick(UnitScreen&) {}

bool Forge::isEnhancing(UnitKind) const {
    return false;
}

}  // namespace kestrune::lobby
