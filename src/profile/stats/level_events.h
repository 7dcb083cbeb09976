#pragma once

#include <optional>
#include <string_view>

namespace kestrune {

/// The account level at which the opening battle stops for the second part of its story.
inline constexpr int kStoryLevel = 2;

/// The popup that announces what an account level opens.
struct LevelNotice {
    int level;
    std::string_view icon;
    int iconY;
    int message;   ///< The number of its "playInfo%d" text.
    bool endsRun;  ///< The battle is left, so that the lobby can introduce the feature.
};

std::optional<LevelNotice> levelNotice(int level);

/// The games-service achievement for reaching `level`.
std::optional<std::string_view> levelAchievement(int level);

}  // namespace kestrune
