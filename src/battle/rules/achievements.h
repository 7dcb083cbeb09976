/*
 * Maps a difficulty, counted from 1, to the key of its achievement.
 */
#pragma once

#include <array>
#include <string_view>

#include "profile/stage_mode.h"

namespace kestrune::battle {

/// The games-service achievement for finishing a difficulty 1..4.
constexpr std::string_view adventureAchievement(int difficulty) {
    constexpr std::array<std::string_view, kDifficultyCount> kNames{"adventure1", "adventure2", "adventure3",
                                                                    "adventure4"};
    // `at` throws outside the table: 0 wraps to a huge index in the cast, and 5 becomes index 4,
    // one past the last name.
    return kNames.at(static_cast<std::size_t>(difficulty - 1));
}

}  // namespace kestrune::battle
