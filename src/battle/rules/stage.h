#pragma once

#include "profile/stage_mode.h"

namespace kestrune::battle {

/// Where the party is fighting: what the rules need to know of the battle.
struct Stage {
    StageMode mode;
    int difficulty = 1;
    /// 1..500 in the adventure, 1..10 in a dungeon; one more once the last has been won.
    int floor = 1;
    bool training = false;
};

}  // namespace kestrune::battle
