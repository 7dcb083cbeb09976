#pragma once

#include "battle/rules/lessons.h"

namespace kestrune::battle {

enum class PlayState { SetUp, Playing, Paused, Over };

/// How the battle is ending. Once one has begun, nothing pending may start a floor, a tick or another ending.
enum class Ending {
    None,
    Result,
    Story,  ///< The opening battle has stopped for the rest of its story.
    Defeat,
    Leaving,
};

/// What the scene is waiting to do, one of each kind at most.
enum class Pending { Play, Wave, NextFloor, Lesson };

struct FlowState {
    PlayState gi_PlayState = PlayState::SetUp;
    PlayState resumesTo = PlayState::Playing;  ///< What the pause returns to: a hero may be entering or falling.
    Ending ending = Ending::None;
    bool gb_firstStart = true;
    bool runComplete = false;  ///< The last floor of the block or the dungeon has been won.

    int gi_stageProgress = 0;        ///< "DB_Stage" as `gameStart` read it; it decides which battle items drop.
    bool leavesAfterNotice = false;  ///< A new level has opened something that the lobby will introduce.
    TutorialStep gi_tutorialStep = TutorialStep::Done;

    int gi_woodBoxTimer = 0;  ///< Seconds since the goddess's last box.
    int gi_monsterLeft = 0;
    int gi_stageTimer = 0;     ///< Seconds left of the floor.
    bool gb_timeStop = false;  ///< The floor is won and its countdown stands.
    int gi_clearTime = 0;      ///< Seconds since the run began.
    int gi_battleTime = 0;     ///< Seconds played and not yet saved.
    int gi_battleExp = 0;      ///< Earned since the last floor was committed.

    float gf_gameSpeed = 1;  ///< 2 at double speed; what moves by the step multiplies by it.
    /// How far the party has run. It flees to the left, so this grows: a screen x is a world x plus this.
    float gf_bgPosition = 0;
    float gf_scrollStep = 0;
};

/// Whether the pause may open: in play (also under the result), while a hero comes in or falls, and while the battle
/// waits for the rest of its story. The pause holds what is pending, and gives it back as it was.
inline bool canPause(const FlowState& flow) {
    switch (flow.gi_PlayState) {
        case PlayState::SetUp: return !flow.gb_firstStart;  // once the first hero has begun to come in
        case PlayState::Playing: return true;
        case PlayState::Paused: return flow.ending == Ending::Story;
        case PlayState::Over: return flow.ending == Ending::None;
    }
    return false;
}

}  // namespace kestrune::battle
