/*
 * Holds the daily and achievement mission tables and the test for claiming a reward. `missionAt`
 * looks a row up at compile time or at run time, and `MissionProgress` joins such a row to a count
 * and a claimed flag.
 */
#pragma once

#include <array>

#include "lobby/rules/goods.h"

namespace kestrune::lobby {

inline constexpr int kMissionsInList = 8;

enum class MissionList { Daily, Achievements };
inline constexpr std::array kMissionLists{MissionList::Daily, MissionList::Achievements};

struct Mission {
    int target;
    Goods reward;
};

/// In the order of `DailyMission` and of `Achievement`.
constexpr Mission missionAt(MissionList list, int row) {
    // The row is the only link between a mission and its numbers, so it must be 0..7, and moving
    // an entry changes another mission's target.
    constexpr Mission kDaily[kMissionsInList] = {
        {7, {Good::Gems, 50}},    {100, {Good::Keys, 5}},  {500, {Good::Keys, 5}},  {100, {Good::Keys, 5}},
        {10, {Good::TicketB, 1}}, {3, {Good::TicketB, 1}}, {1, {Good::TicketB, 1}}, {1, {Good::TicketB, 1}},
    };
    constexpr Mission kAchievements[kMissionsInList] = {
        {7, {Good::Gems, 300}},     {40, {Good::Gems, 200}},    {200, {Good::TicketBB, 1}}, {300, {Good::TicketBB, 1}},
        {200, {Good::TicketBB, 1}}, {300, {Good::TicketBB, 1}}, {250, {Good::TicketBB, 1}}, {250, {Good::TicketBB, 1}},
    };
    return list == MissionList::Daily ? kDaily[row] : kAchievements[row];
}

struct MissionProgress {
    Mission mission;
    int count;
    bool claimed;

    // Reaching the target exactly is enough: for a target of 7, a count of 7 can be claimed and 6
    // cannot.
    constexpr bool canClaim() const { return !claimed && count >= mission.target; }
};

}  // namespace kestrune::lobby
