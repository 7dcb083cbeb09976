#pragma once

namespace kestrune::lobby {

class GameTitle;

/// Missions, achievements, events, attendance and servant quests.
class Events {
public:
    explicit Events(GameTitle& lobby);

    /// On their first tab, inside `missionLayer`, which the menu slides.
    void showMissions();
    void hideMissions();
    void showQuests(bool shown);
    void changeAchv();
    void changeEvent();
    /// Schedules the reminders anew.
    void PushSet();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
