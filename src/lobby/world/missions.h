#pragma once

#include "lobby/panels/event_commands.h"
#include "lobby/panels/mission_panel.h"

namespace kestrune::lobby {

class GameTitle;

/// The daily missions and the weekly achievements.
class Missions {
public:
    explicit Missions(GameTitle& lobby);

    void AchvCallback(AchvTag tag);
    /// Shows all rows and badges anew.
    void changeAchv();
    void reset(MissionList list);

    MissionPanel panel;

private:
    MissionProgress progressOf(MissionList list, int row) const;
    void claim(MissionList list, int row);

    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
