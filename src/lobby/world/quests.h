#pragma once

#include <bitset>

#include "lobby/panels/event_commands.h"
#include "lobby/panels/quest_panel.h"

namespace kestrune::lobby {

class GameTitle;

/// The servants' quests. Their timers live in the profile, and their levels follow from the servants owned.
class Quests {
public:
    explicit Quests(GameTitle& lobby);

    void QuestCallback(QuestTag tag);
    void setShown(bool shown);
    /// A quest that this servant is about to open starts idle, whatever its timer held.
    void expect(ServantId newcomer);
    bool isShown() const { return panel_.isShown(); }
    void refresh() { show(loadTimers()); }

    void catchUp(int seconds);
    void QustTime();
    int longestTimeLeft() const { return longestQuestTime(loadTimers(), board()); }

private:
    bool isCounting() const;
    QuestBoard board() const;
    QuestTimers loadTimers() const;
    void MidSave(const QuestTimers& gi_questTime);
    bool isAt(int place, int timer) const;
    void start(int place);
    void claim(int place);
    void offerToFinish(int place);
    void setTimer(int place, int timer);
    void show(const QuestTimers& gi_questTime);

    GameTitle& lobby_;
    QuestPanel panel_;
    /// Those that were open at the last start or claim: the badge no longer points out that they are idle.
    std::bitset<kQuestCount> seen_;
};

}  // namespace kestrune::lobby
