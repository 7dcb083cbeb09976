/*
 * Tells which mission of the running events, if any, counts a deed. Each kind of event has a table
 * row with the goals of its two missions, and both public functions search their own table through
 * `lookUp`.
 */
#include "profile/event_triggers.h"

#include <iterator>

namespace kestrune {
namespace {

using enum Deed;

/// What the two missions of an event count.
template <class Goal>
struct MissionPair {
    Goal first;
    Goal second;
};

// A row's place is its event's kind, starting from 1, so moving a row changes what that event
// counts.
constexpr MissionPair<Deed> kTwoDayEvents[] = {
    {ExpGained, ItemPickedUp},
    {Kill, KnightLevelUp},
    {Combo, BlessingBRaised},
    {TrainingWaveCleared, ServantLevelUp},
    {ActionPointsSpent, QuestCompleted},
    {ChapterCleared, ArtifactLevelUp},
    {NormalSummon, BlessingVRaised},
    {ServantAtLevel30, KeysSpent},
    {ArtifactAtLevel30, ServantFed},
    {AdvancedSummon, ArtifactFed},
    {KnightTrackRaised, ServantAtEnhanceLevel30},
    {BlessingGRaised, ArtifactAtEnhanceLevel30},
};

/// Follows dungeons 1..5, whichever of the weekly ones is open.
constexpr int kWeekly = kDungeonCount + 1;

// Deed and dungeon must both match, so a kill in dungeon 2 doesn't count for a goal in dungeon 1.
struct DungeonDeed {
    Deed deed;
    int dungeon;

    constexpr bool operator==(const DungeonDeed&) const = default;
};

constexpr MissionPair<DungeonDeed> kThreeDayEvents[] = {
    {{Kill, 1}, {Combo, 1}},
    {{Kill, 2}, {Combo, 2}},
    {{Kill, 3}, {Combo, 3}},
    {{Kill, 4}, {Combo, 4}},
    {{Kill, 5}, {Combo, 5}},
    {{Kill, kWeekly}, {Combo, kWeekly}},
    {{FloorAdvanced, 1}, {FloorAdvanced, 4}},
    {{FloorAdvanced, 2}, {FloorAdvanced, 5}},
    {{FloorAdvanced, 3}, {FloorAdvanced, kWeekly}},
};

// The range check comes first because kind 0 or an unknown kind has no row. Two-day kind 2 reads
// row 1, where `KnightLevelUp` is the second goal and gives `TwoDaySecond`.
std::optional<EventMission> lookUp(const auto& table, int kind, auto goal, MissionPair<EventMission> missions) {
    if (kind < 1 || kind > std::ssize(table)) return std::nullopt;
    if (table[kind - 1].first == goal) return missions.first;
    if (table[kind - 1].second == goal) return missions.second;
    return std::nullopt;
}

}  // namespace

// `Kill` and `Combo` stand in both tables, so one deed in a dungeon can count for both events,
// found by one call to each function.
std::optional<EventMission> missionCounting(RunningEvents events, Deed deed) {
    return lookUp(kTwoDayEvents, events.twoDay, deed, {EventMission::TwoDayFirst, EventMission::TwoDaySecond});
}

std::optional<EventMission> dungeonMissionCounting(RunningEvents events, Deed deed, StageMode dungeon) {
    // In a weekly dungeon its own number is not used: a kill there matches three-day kind 6 and
    // gives `ThreeDayFirst`.
    const DungeonDeed goal{deed, dungeon.isWeekly() ? kWeekly : dungeon.dungeonNumber()};
    return lookUp(kThreeDayEvents, events.threeDay, goal, {EventMission::ThreeDayFirst, EventMission::ThreeDaySecond});
}

}  // namespace kestrune
