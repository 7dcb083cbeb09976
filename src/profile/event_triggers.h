#pragma once

#include <optional>

#include "profile/stage_mode.h"

namespace kestrune {

/// Something the player does that an event may be counting.
enum class Deed {
    // In battle.
    ExpGained,
    ItemPickedUp,
    Kill,
    Combo,
    FloorAdvanced,
    TrainingWaveCleared,
    ChapterCleared,
    // In both scenes.
    ActionPointsSpent,
    // In the lobby.
    KnightLevelUp,
    KnightTrackRaised,
    BlessingBRaised,
    BlessingVRaised,
    BlessingGRaised,
    ServantLevelUp,
    ServantAtLevel30,
    ServantFed,
    ServantAtEnhanceLevel30,
    ArtifactLevelUp,
    ArtifactAtLevel30,
    ArtifactFed,
    ArtifactAtEnhanceLevel30,
    NormalSummon,
    AdvancedSummon,
    QuestCompleted,
    KeysSpent,
};

enum class EventMission { TwoDayFirst, TwoDaySecond, ThreeDayFirst, ThreeDaySecond };

/// The kinds of the two events that run side by side, 1..12 and 1..9; any other value is no event.
struct RunningEvents {
    int twoDay = 0;
    int threeDay = 0;
};

/// The mission that counts `deed` now, if any. Dungeon deeds belong to the three-day event, all others to the two-day.
std::optional<EventMission> missionCounting(RunningEvents events, Deed deed);
std::optional<EventMission> dungeonMissionCounting(RunningEvents events, Deed deed, StageMode dungeon);

}  // namespace kestrune
