/*
 * Names the callbacks and tags by which the battle's buttons reach their handlers. The scene binds
 * a handler to a dispatcher and receives the tag of what was pressed.
 */
#pragma once

#include "engine/input/command.h"

namespace kestrune::battle {

/// Its tags are `InventoryTag`s.
inline constexpr Dispatcher kMenuCallback{"menuCallback"};

inline constexpr Dispatcher kMenuCallback2{"menuCallback2"};
enum class MenuTag {
    OpenOffer = 10,
    Pause = 100,
    Leave = 101,
    Resume = 102,
    NextFromResult = 200,
    NextFromPause = 201,
    ShowBox = 1000,
    TakePlainGift = 1001,
    WatchVideo = 1002,
    CloseOffer = 1003,
};

inline constexpr Dispatcher kJumpButton{"duvezadJumpButton"};
inline constexpr Dispatcher kAttackButton{"duvezadAttackButton"};
inline constexpr Dispatcher kAutoButton{"autoModeOnOff"};

/// The tags 0 to 2 are the party slots.
inline constexpr Dispatcher kSkillButton{"duvezadSkill"};
// These share a dispatcher with the party slots, so their values must stay clear of 0 to 2.
enum class SkillTag { Dash = 11, Goddess = 100 };

}  // namespace kestrune::battle
