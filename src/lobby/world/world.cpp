/*
 * Binds the buttons of the adventure map and the world map, and passes each press on to
 * `adventure` or `dungeons`, which do the work.
 */
#include "lobby/world/world.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

World::World(GameTitle& lobby) : adventure(lobby), dungeons(lobby), lobby_(lobby) {
    // Both handlers capture `this`, so the World must stay at its address for as long as the lobby
    // can call them.
    lobby.bind<AdventureTag>(kAdventureMap, [this](AdventureTag tag) { adventure.AdventureMapCallback(tag); });
    lobby.bind<MapTag>(kMap, [this](MapTag tag) { MapCallback(tag); });
}

void World::MapCallback(MapTag tag) {
    // While the guide shows its story, presses on the map are dropped here, before a sound is
    // played or a line is logged.
    if (lobby_.guide && lobby_.guide->isStoryShown()) return;
    if (tag == MapTag::CloseStagePopup) {
        playEffect(sfx::kClose);
        adventure.closeStagePopup();
    } else if (tag == MapTag::CloseStageList) {
        playEffect(sfx::kClose);
        adventure.closeStageList();
    } else {
        dungeons.handle(tag);
    }
    logLine("MapCallback = {}", static_cast<int>(tag));
}

void World::showTimes(const std::string& untilReset) {
    dungeons.map.worldMapResetLabel->setText(untilReset);
    dungeons.showCooldowns();
}

void World::startDay() {
    lobby_.profile.SaveData(key::kTrainingFloors, kTrainingFloorsADay);
    adventure.showTraining();
    dungeons.startDay();
}

}  // namespace kestrune::lobby
