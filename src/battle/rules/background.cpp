/*
 * Turns a stage into the background it is set in, and a background number into file names.
 * `backgroundOf` goes through training, dungeon, weekly and adventure in turn. A stage that fits
 * none of them gets the default, which is number 0 without a map name.
 */
#include "battle/rules/background.h"

#include <fmt/core.h>

namespace kestrune::battle {
namespace {

// The name comes first here but second in `Background`, so the two change places when a row
// becomes a result.
struct Place {
    int mapName;
    int background;
};

// clang-format off
/// One row for each chapter, one column for each difficulty.
constexpr Place kChapterPlaces[kChapterCount][kDifficultyCount]{
    {{1,  1}, {11,  1}, {21,  1}, {31,  1}},
    {{2,  2}, {12,  2}, {22,  2}, {32,  2}},
    {{3,  6}, {13,  6}, {23,  6}, {33,  6}},
    {{4,  7}, {14,  7}, {24,  7}, {34,  7}},
    {{5, 11}, {15, 11}, {25, 11}, {35, 11}},
    {{6, 12}, {16, 12}, {26, 12}, {36, 12}},
    {{7, 16}, {17, 16}, {27, 16}, {37, 16}},
    {{8, 17}, {18, 17}, {28, 17}, {38, 17}},
    {{1,  1}, {16, 12}, {24,  7}, {37, 16}},
    {{9,  1}, {19, 11}, {29,  7}, {39, 17}},
};
// clang-format on

constexpr std::array<int, kDungeonCount> kDungeonBackgrounds{51, 56, 61, 66, 71};
constexpr int kTrainingYard = 0;
constexpr int kMoonlitArena = 101;
constexpr int kEclipseArena = 102;

}  // namespace

Background backgroundOf(const Stage& stage) {
    // Comes before the difficulty test, so the yard has its map name at any difficulty.
    if (stage.training) return {kTrainingYard, kTrainingYard};
    if (!isDifficulty(stage.difficulty)) return {};
    if (stage.mode.isDungeon()) {
        const int number = kDungeonBackgrounds[stage.mode.dungeonNumber() - 1];
        // The difficulties of a dungeon share pictures but not names: dungeon 2 at difficulty 3
        // has background 56 and name 58.
        return {number, number + stage.difficulty - 1};
    }
    if (stage.mode.isWeekly()) {
        const int arena = stage.difficulty <= 2 ? kMoonlitArena : kEclipseArena;
        // The eclipse flag stays false in both arenas, so their moving planes are not tinted.
        return {arena, arena};
    }
    if (!stage.mode.isAdventure() || stage.floor > kFloorsPerDifficulty) return {};
    // A floor below 1 counts as the first. The chapter is counted from 0, as the table's rows are.
    const int chapter = chapterOfFloor(std::max(stage.floor, 1));
    const Place& place = kChapterPlaces[chapter][stage.difficulty - 1];
    return {place.background, place.mapName, chapter == kChapterCount - 1};
}

bool changesBackground(const Stage& stage) {
    // Floor 1 would pass the remainder test too, but it has no chapter before it to change from.
    return stage.mode.isAdventure() && stage.floor > 1 && stage.floor % kFloorsPerChapter == 1;
}

std::string backgroundSheet(int number) {
    return fmt::format("bg{:02}Sheet.plist", number);
}

std::string planePicture(int number, const BackgroundPlane& plane) {
    if (number == kTrainingYard && plane.emptyInTrainingYard) return "null.png";
    return fmt::format("Bg_Stage{:02}_{:02}.png", number, plane.number);
}

float scrollStep(float moveSpeed, float dashPercent, bool shooting) {
    // A speed of 200 with a dash of 50 per cent gives 300 / 50 = 6, or 2.4 while shooting.
    const float step = (moveSpeed + moveSpeed * dashPercent / 100) / 50;
    return shooting ? step * 0.4f : step;
}

}  // namespace kestrune::battle
