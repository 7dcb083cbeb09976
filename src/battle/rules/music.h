#pragma once

#include <array>

#include "battle/rules/stage.h"

namespace kestrune::battle {

/// Every track that can play during a fight; an ending stops them all.
inline constexpr std::array kFightMusic{"BGM001.mp3", "BGM002.mp3", "BGM003.mp3", "BGM004.mp3", "BGM006.mp3",
                                        "BGM007.mp3", "BGM005.mp3", "BGM011.mp3", "BGM012.mp3", "BGM013.mp3",
                                        "BGM014.mp3", "BGM015.mp3", "BGM016.mp3", "BGM017.mp3"};

/// The music of the place; empty when it has none.
const char* stageMusic(const Stage& stage);

/// The track that replaces the place's music on this floor; empty when that plays on.
const char* bossMusic(const Stage& stage);

/// What plays on this floor: its boss music if it has any, otherwise the place's.
const char* floorMusic(const Stage& stage);

}  // namespace kestrune::battle
