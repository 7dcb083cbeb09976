#include "lobby/world/events.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Events::Events(GameTitle& lobby) : lobby_(lobby) {}

void Events::showMissions() {}

void Events::hideMissions() {}

void Events::showQuests(bool) {}

void Events::servantsChanged() {}

void Events::changeAchv() {}

void Events::changeEvent() {}

void Events::PushSet() {}

void Events::QustTimeSum(int) {}

void Events::startDay() {}

void Events::startWeek() {}

void Events::initEvent() {}

void Events::QustTime() {}

void Events::SumTimeMin() {}

void Events::showResetTimes(const std::string&, const std::string&) {}

}  // namespace kestrune::lobby
