/*
 * Works out what a dungeon costs to enter or sweep, what a sweep gives and which text announces
 * it. The five fixed dungeons read their rewards from a flat list with a row for each kind of
 * good, while the weekly ones derive theirs from soul stone families. Difficulties start at 1, so
 * each table is read at `difficulty - 1`.
 */
#include "lobby/rules/dungeons.h"

#include <fmt/core.h>

namespace kestrune::lobby {
namespace {

using enum Good;

constexpr int kSweepDifficulties = kDifficultyCount - 1;
constexpr int kStoneGrades = 3;

using SweepAmounts = std::array<int, kSweepDifficulties>;

struct SweepRow {
    int dungeonRow;
    Good kind;
    SweepAmounts amounts;
};

constexpr SweepAmounts kUsualAmounts{120, 200, 290};
constexpr SweepRow kSweeps[]{
    {0, Gold, {430'080, 1'935'360, 5'997'984}},
    {1, Honor, {196'185, 877'230, 2'691'000}},
    {2, TicketB, {9, 8, 7}},
    {2, TicketA, {1, 2, 3}},
    {2, Adamant, kUsualAmounts},
    {3, Topaz, kUsualAmounts},
    {3, Apples, kUsualAmounts},
    {4, Stars, kUsualAmounts},
};

/// A weekly dungeon gives one family of three soul stones, or all: much of a family's first, some of the other two.
struct StoneSweep {
    int firstFamily;
    int families;
    SweepAmounts first;
    SweepAmounts others;
};

constexpr StoneSweep kStoneSweeps[kWeeklyDungeonCount]{
    {0, 1, {80, 120, 0}, {10, 15, 35}},
    {1, 1, {160, 240, 0}, {20, 30, 70}},
    {2, 1, {160, 240, 0}, {20, 30, 70}},
    {0, 3, {56, 80, 0}, {7, 10, 28}},
};

// For group 1 at difficulty 3 the family's first stone has amount 0 and is left out, which leaves
// stones 4 and 5 at 70 each.
std::vector<Goods> stonesOf(const StoneSweep& sweep, int difficulty) {
    std::vector<Goods> stones;
    for (int place = 0; place < sweep.families * kStoneGrades; ++place) {
        const int amount = (place % kStoneGrades == 0 ? sweep.first : sweep.others)[difficulty - 1];
        if (amount > 0) stones.push_back({soulStone(sweep.firstFamily * kStoneGrades + place), amount});
    }
    return stones;
}

}  // namespace

// The price goes by entrance and not by row, so the four weekly dungeons all cost 4 keys.
Goods Dungeon::entryPrice() const {
    constexpr std::array<int, kDungeonEntrances> kKeys{1, 2, 2, 3, 3, 4};
    return {Keys, kKeys[entrance()]};
}

// A weekly dungeon at difficulty 3 costs 4 + 3 = 7 keys.
Goods Dungeon::sweepPrice(int difficulty) const {
    constexpr std::array<int, kDifficultyCount> kSurcharge{1, 2, 3, 5};
    return {Keys, entryPrice().amount + kSurcharge[difficulty - 1]};
}

std::vector<Goods> Dungeon::sweepReward(int difficulty) const {
    // Must come before the tables are read, as they have no column for the last difficulty.
    if (difficulty > kSweepDifficulties) return {};
    if (isWeekly()) return stonesOf(kStoneSweeps[weekGroup()], difficulty);
    std::vector<Goods> reward;
    for (const SweepRow& sweep : kSweeps) {
        if (sweep.dungeonRow == row) reward.push_back({sweep.kind, sweep.amounts[difficulty - 1]});
    }
    return reward;
}

// The fixed dungeons end at 5 * 4 + 4 = 24, and the weekly ones go on from 25 to 40.
std::string Dungeon::noticeKey(int difficulty) const {
    const int number = isWeekly() ? 24 + kDifficultyCount * weekGroup() + difficulty : kDungeonCount * difficulty + row;
    return fmt::format("MenuOpen{}", number);
}

}  // namespace kestrune::lobby
