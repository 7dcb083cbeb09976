#include "profile/mission_counters.h"

#include "profile/profile_store.h"

namespace kestrune {
namespace {

Achievement killsIn(StageMode dungeon) {
    if (dungeon.isWeekly()) return Achievement::WeeklyDungeonKills;
    return static_cast<Achievement>(static_cast<int>(Achievement::Dungeon1Kills) + dungeon.dungeonNumber() - 1);
}

}  // namespace

MissionCounters::MissionCounters(ProfileStore& store)
    : store_(store), events_{store.get(flag::kTwoDayEvent), store.get(flag::kThreeDayEvent)} {}

void MissionCounters::setAchvMission(DailyMission mission, int amount) {
    addUnlessClaimed(key::kDailyClaimed, key::kDailyCount, static_cast<int>(mission), amount);
}

void MissionCounters::setAchvMission(Achievement achievement, int amount) {
    addUnlessClaimed(key::kWeeklyClaimed, key::kWeeklyCount, static_cast<int>(achievement), amount);
}

void MissionCounters::setEventMission(EventMission mission, int amount) {
    store_.add(key::kEventCount, amount, eventIndex(mission));
}

void MissionCounters::count(Deed deed, int amount) {
    add(missionCounting(events_, deed), amount);
}

void MissionCounters::monsterKilled(StageMode mode, bool training, int combo) {
    if (mode.isAnyDungeon()) {
        setAchvMission(killsIn(mode), 1);
        add(dungeonMissionCounting(events_, Deed::Kill, mode), 1);
        keepBest(dungeonMissionCounting(events_, Deed::Combo, mode), combo);
    } else if (mode.isAdventure() && training) {
        setAchvMission(DailyMission::TrainingKills, 1);
    } else if (mode.isAdventure()) {
        setAchvMission(DailyMission::AdventureKills, 1);
        count(Deed::Kill);
        keepBest(missionCounting(events_, Deed::Combo), combo);
    }
}

void MissionCounters::floorAdvanced(StageMode mode) {
    add(dungeonMissionCounting(events_, Deed::FloorAdvanced, mode), 1);
}

void MissionCounters::actionPointsSpent(int points) {
    count(Deed::ActionPointsSpent, points);
    setAchvMission(DailyMission::ActionPointsSpent, points);
}

void MissionCounters::addUnlessClaimed(key::Name claimed, key::Name counter, int index, int amount) {
    if (store_.LoadData(claimed, index) == 0) store_.add(counter, amount, index);
}

void MissionCounters::add(std::optional<EventMission> mission, int amount) {
    if (mission) setEventMission(*mission, amount);
}

void MissionCounters::keepBest(std::optional<EventMission> mission, int value) {
    if (!mission || store_.LoadData(key::kEventCount, eventIndex(*mission)) >= value) return;
    store_.SaveData(key::kEventCount, value, eventIndex(*mission));
}

}  // namespace kestrune
