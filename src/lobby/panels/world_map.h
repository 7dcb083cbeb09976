#pragma once

#include <array>
#include <functional>

#include "app/ui/ui.h"
#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {

/// The island with its six entrances. Their locks follow the account level at the time of building.
class WorldMap {
public:
    WorldMap(Ui ui, int accountLevel);

    // Each takes over from the other, so a map that closes on its way in never arrives.
    void slideIn(std::function<void()> arrived);
    void slideOut();

    void showCooldown(int entrance, int seconds);
    void flashCooldown(int entrance);

    Layer& worldMapLayer;
    Label* worldMapResetLabel;
    Label* keyCountLabel;

private:
    void addEntrance(Ui ui, int entrance, int accountLevel);

    std::array<Label*, kDungeonEntrances> dungeonTimeLabel{};  ///< Null for an entrance that is locked.
};

}  // namespace kestrune::lobby
