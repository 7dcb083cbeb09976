#pragma once

#include "profile/event_triggers.h"
#include "profile/keys.h"

namespace kestrune {

class ProfileStore;

/// Cleared every day. The values are their indices in the profile.
enum class DailyMission {
    MissionsClaimed,
    AdventureKills,
    TrainingKills,
    ActionPointsSpent,
    KeysSpent,
    DungeonsInProgress,
    Summons,
    QuestsCollected,
};

/// Cleared every week.
enum class Achievement {
    AchievementsClaimed,
    DailyMissionsClaimed,
    Dungeon1Kills,
    Dungeon2Kills,
    Dungeon3Kills,
    Dungeon4Kills,
    Dungeon5Kills,
    WeeklyDungeonKills,
};

/// Where a mission's counter and its claimed steps stand in their lists.
constexpr int eventIndex(EventMission mission) {
    return 3 + static_cast<int>(mission);
}

/// Raises the saved counters of daily missions, achievements and events. Callers say what happened; which event is
/// counting it is decided here.
class MissionCounters {
public:
    /// Counts for the events that run at this moment.
    explicit MissionCounters(ProfileStore& store);

    /// A counter stands still once its reward is claimed.
    void setAchvMission(DailyMission mission, int amount);
    void setAchvMission(Achievement achievement, int amount);
    void setEventMission(EventMission mission, int amount);

    /// Adds `amount` to the two-day mission that counts `deed`, if one does.
    void count(Deed deed, int amount = 1);
    /// `combo` includes this kill.
    void monsterKilled(StageMode mode, bool training, int combo);
    void floorAdvanced(StageMode mode);
    void actionPointsSpent(int points);

private:
    void addUnlessClaimed(key::Name claimed, key::Name counter, int index, int amount);
    void add(std::optional<EventMission> mission, int amount);
    void keepBest(std::optional<EventMission> mission, int value);

    ProfileStore& store_;
    RunningEvents events_;
};

}  // namespace kestrune
