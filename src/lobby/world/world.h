#pragma once

#include <string>

namespace kestrune::lobby {

class GameTitle;

/// The adventure map, the world map with its dungeons, and the notices of what has opened.
class World {
public:
    explicit World(GameTitle& lobby);

    void openAdventure();
    /// Slides the map in, and hides the screens once it covers them.
    void openWorldMap();
    void showKeys(const std::string& count);
    /// Tells, once each, that a difficulty has opened.
    void MapOpen_Ad();

    // What the clock calls.
    void showWeekGroup(int group);
    void showTimes(const std::string& untilReset);
    /// The daily reset of the training and the dungeons.
    void startDay();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
