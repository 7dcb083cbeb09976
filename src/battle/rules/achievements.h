#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "profile/stage_mode.h"

namespace kestrune::battle {

/// The games-service achievement for finishing a difficulty 1..4.
constexpr std::string_view adventureAchievement(int difficulty) {
    constexpr std::array<std::string_view, kDifficultyCount> kNames{"adventure1", "adventure2", "adventure3",
                                                                    "adventure4"};
    return kNames.at(static_cast<std::size_t>(difficulty - 1));
}

/// The one earned in exactly this second of play, counted over all battles.
constexpr std::optional<std::string_view> playTimeAchievement(long long seconds) {
    struct Milestone {
        int hours;
        std::string_view name;
    };
    constexpr std::array<Milestone, 5> kMilestones{
        {{10, "time10"}, {50, "time50"}, {100, "time100"}, {500, "time500"}, {1000, "time1000"}}};
    for (const auto& [hours, name] : kMilestones) {
        if (seconds == hours * 3600) return name;
    }
    return std::nullopt;
}

}  // namespace kestrune::battle
