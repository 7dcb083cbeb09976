#pragma once

#include <string>

#include "lobby/world/adventure.h"
#include "lobby/world/dungeon_map.h"

namespace kestrune::lobby {

/// Where battles begin: the adventure map, and the world map with its dungeons.
class World {
public:
    explicit World(GameTitle& lobby);

    void MapCallback(MapTag tag);

    void openAdventure() { adventure.screen.adventureLayer.show(); }
    void openWorldMap() { dungeons.open(); }
    void MapOpen_Ad() { adventure.MapOpen_Ad(); }
    void showKeys(const std::string& count) { dungeons.map.keyCountLabel->setText(count); }
    void showTotalRank(const std::string& rank) { adventure.screen.adventureRankLabel->setText(rank); }
    void showTotalScore(int score) { adventure.screen.totalScoreLabel->setText(std::to_string(score)); }

    void showTimes(const std::string& untilReset);
    /// The daily reset of the training and the dungeons.
    void startDay();

    Adventure adventure;
    DungeonMap dungeons;

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
