#pragma once

#include <optional>

#include "lobby/panels/dungeon_popup.h"
#include "lobby/panels/world_commands.h"
#include "lobby/panels/world_map.h"

namespace kestrune {
class ProfileStore;
}

namespace kestrune::lobby {

class GameTitle;

/// A dungeon's day as the profile holds it.
DungeonProgress progressIn(const ProfileStore& profile, Dungeon dungeon);

/// The world map's dungeons: their keys, cool-downs, sweeps and difficulties.
class DungeonMap {
public:
    explicit DungeonMap(GameTitle& lobby);

    /// Slides the map in, and hides the screens once it covers them.
    void open();
    void handle(MapTag tag);
    /// The entrance whose popup is open.
    std::optional<int> openEntrance() const { return entrance_; }

    void showWeekGroup(int group);
    /// Whether the server has told the day, without which the weekly dungeon stays shut.
    bool knowsWeek() const { return gi_weekGroup.has_value(); }
    void showCooldowns();
    /// Every open difficulty goes back to its first floor.
    void startDay();

    WorldMap map;
    DungeonPopup popup;

    /// A difficulty that a clear has opened.
    struct Unlock {
        Dungeon dungeon;
        int difficulty;
    };

private:
    void MapOpen();
    void visit(int entrance);
    void offerToSkipCooldown(int entrance);
    void chooseDifficulty(int difficulty);
    void enter(int entrance);
    void sweep(int entrance);
    bool payKeys(Goods price);
    void showPopup();

    Dungeon dungeonAt(int entrance) const { return Dungeon::behind(entrance, gi_weekGroup.value_or(0)); }
    int cooldown(int entrance) const;

    GameTitle& lobby_;
    std::optional<int> entrance_;
    /// Opened by the day's reset, to be announced when the map is next opened.
    std::optional<Unlock> unannounced_;
    std::optional<int> gi_weekGroup;  ///< The weekly dungeon stays shut until the server has told the day.
    int gi_Difficulty = 1;
};

}  // namespace kestrune::lobby
