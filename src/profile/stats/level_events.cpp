/*
 * Looks up what reaching an account level sets off: a popup for a newly opened feature, an
 * achievement, or nothing. Both lookups search a small constant table for exactly the given level,
 * so they are meant to be asked at each rise, which AccountLevel::credit limits to one level per
 * call.
 */
#include "profile/stats/level_events.h"

#include <algorithm>

namespace kestrune {
namespace {

// A level may have one row, because the search stops at the first match.
constexpr LevelNotice kNotices[] = {
    {5, "Main_Summon_Out.png", 420, 51, true},     {6, "Main_TrainingArea_Open.png", 410, 70, false},
    {7, "Play_Ch02.png", 410, 69, true},           {9, "Main_Quest_Out.png", 405, 52, true},
    {11, "Main_Shop_Out.png", 410, 53, false},     {12, "Main_DungeonQuest_Out.png", 410, 54, true},
    {16, "Map_IconBattle_Out.png", 410, 64, true}, {17, "Main_Shop_Out.png", 410, 55, false},
    {20, "Map_IconBattle_Out.png", 410, 65, true}, {21, "Main_Knightage_Out.png", 410, 56, true},
    {23, "Main_Miracle_Out.png", 410, 50, false},  {24, "Map_IconBattle_Out.png", 410, 66, true},
    {28, "Map_IconBattle_Out.png", 410, 67, true}, {29, "Map_IconDungeon_Out.png", 410, 68, true},
    {33, "Main_Servant_Out.png", 410, 60, true},   {35, "Main_Artefact_Out.png", 410, 61, true},
};

struct LevelAchievement {
    int level;
    std::string_view name;
};

constexpr LevelAchievement kAchievements[] = {
    {10, "goddessLv10"}, {30, "goddessLv30"}, {50, "goddessLv50"}, {70, "goddessLv70"}, {100, "goddessLv100"},
};

}  // namespace

std::optional<LevelNotice> levelNotice(int level) {
    const auto row = std::ranges::find(kNotices, level, &LevelNotice::level);
    // Level 8 has no row and gives nullopt. The returned copy stays valid, as its icon views a
    // string literal.
    return row == std::end(kNotices) ? std::nullopt : std::optional(*row);
}

std::optional<std::string_view> levelAchievement(int level) {
    const auto row = std::ranges::find(kAchievements, level, &LevelAchievement::level);
    return row == std::end(kAchievements) ? std::nullopt : std::optional(row->name);
}

}  // namespace kestrune
