#pragma once

#include <string>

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
    /// The quests follow the servants that are owned.
    void servantsChanged();
    void changeAchv();
    void changeEvent();
    /// Schedules the reminders anew.
    void PushSet();

    // What the clock calls, in this order after each server time.
    /// Takes `steps` of `kCatchUpStepSeconds` off the quest timers, and saves them.
    void QustTimeSum(int steps);
    /// The daily reset of attendance, events, login rewards and missions.
    void startDay();
    void startWeek();
    /// Shows the event panel, its countdowns and its badges for the day.
    void initEvent();

    // And while it runs.
    /// One second of the quests. It saves their timers.
    void QustTime();
    void SumTimeMin();
    void showResetTimes(const std::string& daily, const std::string& weekly);

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
