#include "lobby/world/world.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

World::World(GameTitle& lobby) : lobby_(lobby) {}

void World::openAdventure() {}

void World::openWorldMap() {}

void World::showKeys(const std::string&) {}

void World::MapOpen_Ad() {}

void World::showWeekGroup(int) {}

void World::showTimes(const std::string&) {}

void World::startDay() {}

}  // namespace kestrune::lobby
