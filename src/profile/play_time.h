#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrune {

/// The games-service achievement earned in exactly this second of play.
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

}  // namespace kestrune
