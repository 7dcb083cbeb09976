#pragma once

#include <array>
#include <optional>

#include "engine/core/chance.h"
#include "lobby/rules/goods.h"
#include "profile/unit_inventory.h"

namespace kestrune::lobby {

inline constexpr int kQuestCount = 24;

// A quest's timer holds the seconds left, or one of these. A new profile reads 0, so its first reward comes at once.
inline constexpr int kQuestTimeUp = 0;
inline constexpr int kQuestIdle = -1;
inline constexpr int kQuestFinished = -2;

/// The errand of one kind of servant, at the level of the best one owned.
struct Quest {
    ServantId servant;
    bool open;  ///< Its time stands still while it is not.
    int gi_questLv;
    int gi_questPeriod;
    int materialGroup;  ///< 0..7, of five materials each.
    int gi_questItemCount;
    Goods gi_questReward;  ///< The bonus.
    int keys;
    Goods gi_questFinishCost;  ///< Ends a running quest at once.
};

using QuestBoard = std::array<Quest, kQuestCount>;
using QuestTimers = std::array<int, kQuestCount>;

QuestBoard questBoard(const UnitInventory& servants);
/// Runs the open quests on, to `kQuestTimeUp` at the most.
void passQuestTime(QuestTimers& timers, const QuestBoard& board, int seconds);
int longestQuestTime(const QuestTimers& timers, const QuestBoard& board);

struct QuestHaul {
    Goods materials;
    std::optional<Goods> bonus;
    Goods keys;
};

QuestHaul drawHaul(const Quest& quest, Chance& chance);

}  // namespace kestrune::lobby
