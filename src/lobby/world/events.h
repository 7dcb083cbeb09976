#pragma once

#include <memory>
#include <string>

#include "lobby/panels/event_commands.h"

namespace kestrune::lobby {

class EventBoard;
class GameTitle;
class Missions;
class Quests;

/// Missions, achievements, events, attendance and servant quests.
class Events {
public:
    explicit Events(GameTitle& lobby);
    ~Events();

    /// On their first tab, inside `missionLayer`, which the menu slides.
    void showMissions();
    void hideMissions();
    void showQuests(bool shown);
    /// The quests follow the servants that are owned.
    void servantsChanged();
    /// Just before a summoned or evolved servant enters the inventory.
    void servantArrives(int id);
    void EventCallback(EventTag tag);
    void changeAchv();
    void changeEvent();
    /// Schedules the reminders anew.
    void PushSet();

    // What the clock calls, in this order after each server time.
    /// Takes a time away of `catchUpSeconds` off the quest timers, and saves them.
    void QustTimeSum(int seconds);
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
    std::unique_ptr<Missions> missions_;
    std::unique_ptr<Quests> quests_;
    std::unique_ptr<EventBoard> board_;
};

}  // namespace kestrune::lobby
