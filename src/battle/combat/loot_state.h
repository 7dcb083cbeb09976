#pragma once

#include "battle/rules/loot.h"

namespace kestrune::battle {

struct LootState {
    LootTally gi_lootItem;  ///< Dropped on this floor, and lost unless the floor is cleared.
    LootTally gi_runItem;   ///< Saved so far in this run, the currencies included.
};

}  // namespace kestrune::battle
