/*
 * Passes the lobby's calls on to the missions, the quests and the event board, and schedules the
 * reminders for running timers. The clock drives it: after a server time the quest timers catch up
 * first, then come the resets that are due, then initEvent() shows the outcome.
 */
#include "lobby/world/events.h"

#include "engine/core/log.h"
#include "lobby/rules/timers.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/event_board.h"
#include "lobby/world/lobby_clock.h"
#include "lobby/world/missions.h"
#include "lobby/world/quests.h"
#include "platform/platform.h"
#include "profile/account.h"

namespace kestrune::lobby {
namespace {

/// Nobody needs reminding of what comes sooner.
constexpr int kShortestReminder = 6;

struct Reminder {
    int id;
    const char* textKey;
    int delaySeconds;
};

}  // namespace

Events::Events(GameTitle& lobby)
    : lobby_(lobby),
      missions_(std::make_unique<Missions>(lobby)),
      quests_(std::make_unique<Quests>(lobby)),
      board_(std::make_unique<EventBoard>(lobby)) {}

// Defined here because the header only declares the parts' classes, and unique_ptr needs them
// complete to delete them.
Events::~Events() = default;

void Events::showMissions() {
    missions_->panel.showTab(MissionList::Daily);
    missions_->panel.achvPanel.show();
}

void Events::hideMissions() {
    missions_->panel.achvPanel.hide();
}

void Events::showQuests(bool shown) {
    quests_->setShown(shown);
}

void Events::servantsChanged() {
    quests_->refresh();
}

void Events::servantArrives(int id) {
    quests_->expect(id);
}

void Events::EventCallback(EventTag tag) {
    board_->EventCallback(tag);
}

void Events::changeAchv() {
    missions_->changeAchv();
}

void Events::changeEvent() {
    board_->changeEvent();
}

void Events::PushSet() {
    // The quests share one reminder, for the longest time left, so it comes when the last of them
    // is done.
    const Reminder reminders[] = {
        {1, "Push2", lobby_.profile.LoadData(key::kFreeSummonTime)},
        {2, "Push1", lobby_.profile.LoadData(key::kVideoSummonTime)},
        {3, "Push3",
         secondsToFullActionPoints(lobby_.profile.LoadData(key::kActionPoints),
                                   lobby_.profile.LoadData(key::kActionPointTime))},
        {4, "Push4", quests_->longestTimeLeft()},
    };
    const LocalNotification notifications = lobby_.app.platform.localNotification();
    for (const auto& [id, textKey, delaySeconds] : reminders) {
        // Cancelled even when nothing follows, so a reminder from an earlier call cannot outlast
        // its timer. A delay of 5 seconds ends here; one of 6 is scheduled.
        notifications.cancel(id);
        if (delaySeconds >= kShortestReminder) notifications.show(lobby_.texts[textKey], delaySeconds, id);
    }
}

void Events::QustTimeSum(int seconds) {
    quests_->catchUp(seconds);
}

// reset() redraws the missions itself, but the board only saves, so initEvent() has to follow.
void Events::startDay() {
    board_->startDay();
    missions_->reset(MissionList::Daily);
}

void Events::startWeek() {
    missions_->reset(MissionList::Achievements);
}

void Events::initEvent() {
    logLine("gi_EventDay = {}", lobby_.profile.LoadData(key::kEventDay));
    SumTimeMin();
    changeEvent();
}

void Events::QustTime() {
    quests_->QustTime();
}

void Events::SumTimeMin() {
    board_->showTimesLeft(lobby_.clock->resetCountdown());
}

void Events::showResetTimes(const std::string& daily, const std::string& weekly) {
    missions_->panel.showResetTime(MissionList::Daily, daily);
    missions_->panel.showResetTime(MissionList::Achievements, weekly);
}

}  // namespace kestrune::lobby
