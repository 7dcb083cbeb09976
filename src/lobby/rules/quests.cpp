/*
 * Builds the quest board from the servants owned, runs its timers and draws the rewards.
 * `questBoard` works out each quest from a fixed table, the servant's grade and its best star. The
 * timers are kept apart from the board and share its index, so the functions that take both must
 * be given the same places.
 */
#include "lobby/rules/quests.h"

#include "lobby/rules/calendar.h"

namespace kestrune::lobby {
namespace {

using enum Good;

struct QuestRow {
    ServantId servant;
    Goods bonusPerLevel;
};

// A row's position is its index in the board and the timers, and whether it is even or odd picks
// the material group. Reordering rows therefore hands timers to other quests.
constexpr QuestRow QuestServantTable[kQuestCount] = {
    {1, {Sapphires, 3}},    {2, {Sapphires, 3}},   {3, {Topaz, 2}},        {4, {Topaz, 2}},       {5, {Emeralds, 3}},
    {6, {Emeralds, 3}},     {31, {Sapphires, 6}},  {32, {Emeralds, 6}},    {33, {Emeralds, 6}},   {34, {Sapphires, 6}},
    {35, {Topaz, 4}},       {36, {Topaz, 4}},      {91, {Topaz, 6}},       {92, {Sapphires, 9}},  {93, {Emeralds, 9}},
    {94, {Topaz, 6}},       {95, {Sapphires, 9}},  {96, {Emeralds, 9}},    {151, {Emeralds, 12}}, {152, {Topaz, 8}},
    {153, {Sapphires, 12}}, {154, {Emeralds, 12}}, {155, {Sapphires, 12}}, {156, {Topaz, 8}},
};

/// Each grade takes twice as long as the one below, and brings twice the keys.
constexpr int kShortestPeriod = 3 * kSecondsPerHour;
constexpr int kMaterialsInGroup = 5;
// The first id of each group, whose five ids follow one another. There are two groups to a grade.
constexpr std::array<MaterialId, 8> kFirstMaterials{1, 6, 21, 26, 41, 46, 61, 66};
/// Gems, by grade.
constexpr std::array kFinishCosts{100, 500, 1000, 3000};

/// The most stars among the servants of this kind; nothing when there is none.
std::optional<int> bestStar(const UnitInventory& servants, ServantId id) {
    // Kept apart from 0, since a servant owned with no stars still opens its quest.
    std::optional<int> best;
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        if (servants[slot].id == id) best = std::max(best.value_or(0), servants[slot].star);
    }
    return best;
}

/// Four times in ten.
bool rollsBonus(Chance& chance) {
    const int digit = chance.below(10);
    return digit == 0 || digit == 2 || digit == 5 || digit == 8;
}

}  // namespace

QuestBoard questBoard(const UnitInventory& servants) {
    QuestBoard board;
    for (int place = 0; const auto& [servant, bonus] : QuestServantTable) {
        const std::optional<int> star = bestStar(servants, servant);
        // A servant not owned counts as level 0, so a closed quest still has figures to show.
        const int level = std::min(star.value_or(0), kMaxUnitStar);
        const int grade = static_cast<int>(gradeOf(servant));
        // At grade number 1 and two stars: 6 hours, 3 * 3 = 9 materials, three times the table's
        // bonus, 2 keys and 500 gems to finish.
        board[place] = {.servant = servant,
                        .open = star.has_value(),
                        .gi_questLv = level,
                        .gi_questPeriod = kShortestPeriod << grade,
                        .materialGroup = 2 * grade + place % 2,
                        .gi_questItemCount = 3 * (level + 1),
                        .gi_questReward = {bonus.kind, bonus.amount * (level + 1)},
                        .keys = 1 << grade,
                        .gi_questFinishCost = {Gems, kFinishCosts[grade]}};
        ++place;
    }
    return board;
}

void passQuestTime(QuestTimers& timers, const QuestBoard& board, int seconds) {
    for (int place = 0; place < kQuestCount; ++place) {
        // Idle and finished are negative, so the test leaves them alone. The floor matters too: 5
        // seconds left less 6 would otherwise read as idle.
        if (board[place].open && timers[place] > 0) timers[place] = std::max(timers[place] - seconds, kQuestTimeUp);
    }
}

int longestQuestTime(const QuestTimers& timers, const QuestBoard& board) {
    // Starting at 0 keeps the negative marks out; the result is 0 when no open quest is running.
    int longest = 0;
    for (int place = 0; place < kQuestCount; ++place) {
        if (board[place].open) longest = std::max(longest, timers[place]);
    }
    return longest;
}

QuestHaul drawHaul(const Quest& quest, Chance& chance) {
    const bool lucky = rollsBonus(chance);
    // Group 2 starts at 21, so the draw gives one of 21..25. All the materials of a haul are of
    // that one kind.
    const MaterialId found = kFirstMaterials[quest.materialGroup] + chance.below(kMaterialsInGroup);
    return {.materials = {material(found), quest.gi_questItemCount},
            .bonus = lucky ? std::optional(quest.gi_questReward) : std::nullopt,
            .keys = {Keys, quest.keys}};
}

}  // namespace kestrune::lobby
