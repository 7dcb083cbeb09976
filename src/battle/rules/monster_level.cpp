/*
 * Turns a stage into the level its monsters have. The raw level is worked out in double: the floor
 * plus an offset in the adventure, a quadratic in the floor in dungeons, and the bare floor number
 * in other modes or for an unknown difficulty. Training's cut and the clamp to int come last, so a
 * large product can't overflow an int on the way.
 */
#include "battle/rules/monster_level.h"

#include <array>

#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

/// What the adventure adds to the floor number: a base for each chapter and a step for each block within it.
struct LevelOffsets {
    // Replaces `base[0]` on the very first block: floor 5 of the first difficulty, not chosen, is
    // level 5 + 5 = 10, not 15.
    int firstBlock;
    std::array<int, kChapterCount> base;
    std::array<int, kChapterCount> step;
};

/// A dungeon's level is growth × floor × (floor − 1) + first.
struct DungeonLevels {
    int growth;
    int first;
};

// clang-format off
constexpr LevelOffsets kProgressOffsets[kDifficultyCount]{
    {    5, {   10,    60,    90,   160,   250,   360,   490,   640,   810,  1000},
            {    6,     6,     6,     8,    10,    12,    14,    16,    18,    20}},
    { 1964, { 2076,  2228,  2420,  2652,  2924,  3236,  3588,  3980,  4412,  4884},
            {    4,     8,    12,    16,    20,    24,    28,    32,    36,    40}},
    { 6919, { 7235,  7631,  8107,  8663,  9299, 10015, 10811, 11687, 12643, 13679},
            {    8,    16,    24,    32,    40,    48,    56,    64,    72,    80}},
    {18113, {18837, 19721, 20765, 21969, 23333, 24857, 26541, 28385, 30389, 32553},
            {   16,    32,    48,    64,    80,    96,   112,   128,   144,   160}},
};

constexpr LevelOffsets kChosenOffsets[kDifficultyCount]{
    {   14, {   21,    88,   128,   210,   312,   434,   576,   738,   920,  1122},
            {    9,     8,     8,    10,    12,    14,    16,    18,    20,    22}},
    { 2080, { 2196,  2372,  2588,  2844,  3140,  3476,  3852,  4268,  4724,  5220},
            {    8,    12,    16,    20,    24,    28,    32,    36,    40,    44}},
    { 7243, { 7567,  8011,  8535,  9139,  9823, 10587, 11431, 12355, 13359, 14443},
            {   16,    24,    32,    40,    48,    56,    64,    72,    80,    88}},
    {18853, {19593, 20573, 21713, 23013, 24473, 26093, 27873, 29813, 31913, 34173},
            {   32,    48,    64,    80,    96,   112,   128,   144,   160,   176}},
};

constexpr DungeonLevels kDungeonLevels[kDungeonCount][kDifficultyCount]{
    {{14, 150}, {28, 1833}, {56, 6094}, {112, 16701}},
    {{15, 250}, {30, 2080}, {60, 6692}, {120, 18138}},
    {{16, 350}, {32, 2327}, {64, 7290}, {128, 19575}},
    {{20, 450}, {40, 2925}, {80, 9135}, {160, 24503}},
    {{20, 500}, {40, 2990}, {80, 9226}, {160, 24639}},
};
constexpr DungeonLevels kWeeklyLevels[kDifficultyCount]{{18, 500}, {36, 2756}, {72, 8394}, {144, 22312}};
// clang-format on

int adventureOffset(const Stage& stage) {
    constexpr int kBlocksPerChapter = kFloorsPerChapter / kFloorsPerBlock;
    // Zero, negative and too large floors count as the last block, so they still pick a chapter.
    const bool onTheMap = stage.floor >= 1 && stage.floor <= kFloorsPerDifficulty;
    const int block = onTheMap ? (stage.floor - 1) / kFloorsPerBlock : kBlocksPerDifficulty - 1;
    // Floors 91 to 100 of the first difficulty are a breather when played again.
    if (stage.mode.isChosen() && stage.difficulty == 1 && block == 9) return 90;

    const LevelOffsets& offsets = (stage.mode.isChosen() ? kChosenOffsets : kProgressOffsets)[stage.difficulty - 1];
    if (block == 0) return offsets.firstBlock;
    const int chapter = block / kBlocksPerChapter;
    // Floor 15 of the first difficulty is in block 1 of chapter 0: it gets 10 + 6 × 1 = 16, so
    // level 31, or 21 + 9 × 1 = 30 and level 45 when chosen.
    return offsets.base[chapter] + offsets.step[chapter] * (block % kBlocksPerChapter);
}

double fullLevel(const Stage& stage) {
    const double floor = stage.floor;
    // Must come before the tables are read, as they are indexed with the difficulty less one.
    if (!isDifficulty(stage.difficulty)) return floor;
    if (stage.mode.isAdventure()) return floor + adventureOffset(stage);
    if (!stage.mode.isAnyDungeon()) return floor;
    // Weekly is asked first because its levels are not in the numbered table. Both branches are
    // arrays of one type, so `row` refers to the table itself.
    const auto& row = stage.mode.isWeekly() ? kWeeklyLevels : kDungeonLevels[stage.mode.dungeonNumber() - 1];
    const DungeonLevels& levels = row[stage.difficulty - 1];
    // Floor 1 gives exactly `first`; floor 3 of dungeon 1 on the first difficulty gives 14 × 3 × 2
    // + 150 = 234.
    return levels.growth * floor * (floor - 1) + levels.first;
}

}  // namespace

int monsterLevel(const Stage& stage) {
    const double level = fullLevel(stage);
    // Training keeps three tenths: 234 becomes 70.2 before the clamp.
    return clampToInt(stage.training ? level * 3 / 10 : level);
}

}  // namespace kestrune::battle
