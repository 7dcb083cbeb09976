/*
 * Maps a progress to its chapter and gives the chapter's text keys and star box rewards.
 * Difficulties, chapters and boxes count from 0 here, but the progress helpers count difficulties
 * from 1, hence the shifts by one.
 */
#include "lobby/rules/campaign.h"

#include <fmt/core.h>

namespace kestrune::lobby {
namespace {

constexpr int kMaterialsInBox = 5;

std::string mapText(int number) {
    return fmt::format("MapButton{}", number);
}

}  // namespace

Chapter Chapter::of(int progress) {
    // A progress below 1 is read as floor 1, and a floor past the difficulty's last falls back to
    // chapter 0.
    const int floor = floorOfProgress(std::max(progress, 1));
    return {difficultyOfProgress(progress) - 1, floor > kFloorsPerDifficulty ? 0 : chapterOfFloor(floor)};
}

std::string chapterNameKey(Chapter chapter) {
    // The last two chapters have a name for each difficulty.
    constexpr int kPlainChapters = 8;
    if (chapter.number < kPlainChapters) return mapText(41 + chapter.number);
    // Chapter 8 takes 49 to 52 and chapter 9 takes 53 to 56.
    return mapText((chapter.isLast() ? 53 : 49) + chapter.difficulty);
}

std::string difficultyNameKey(int difficulty) {
    return mapText(10 + difficulty);
}

// Difficulty 2 shows "x 300" until it is finished, then "x 9~12".
std::string heartRewardText(int difficulty, int progress) {
    constexpr std::array kFirstTime{100, 200, 300, 500};
    if (!isDifficultyFinished(progress, difficulty + 1)) return fmt::format("x {}", kFirstTime[difficulty]);
    return fmt::format("x {}~{}", 3 * (difficulty + 1), 3 * (difficulty + 2));
}

// The number of boxes claimed is also the index of the next one, so no box can be skipped.
std::optional<int> claimableBox(int boxesClaimed, int stars) {
    if (boxesClaimed < 0 || boxesClaimed >= kStarBoxes || stars < starsForBox(boxesClaimed)) return std::nullopt;
    return boxesClaimed;
}

std::vector<Goods> starBoxReward(Chapter chapter, int box) {
    const int side = chapter.number % 2;
    const int rank = chapter.difficulty + 1;
    if (box == 1) return {{side == 0 ? Good::Emeralds : Good::Sapphires, 50 * rank}};
    if (box == 2) return {{Good::CommonSouls, rank}};

    std::vector<Goods> materials;
    // Chapter 3 of difficulty 1 gives materials 26 to 30, 20 of each.
    const MaterialId first = 20 * chapter.difficulty + kMaterialsInBox * side + 1;
    for (MaterialId id = first; id < first + kMaterialsInBox; ++id) {
        materials.push_back({material(id), 10 * (chapter.number / 2 + 1)});
    }
    return materials;
}

// The reward depends on the same side, so the two must change together. `box` must be 0..2.
std::string starBoxTextKey(Chapter chapter, int box) {
    const int side = chapter.number % 2;
    return mapText(std::array{70 + 2 * chapter.difficulty + side, 78 + side, 80}[box]);
}

}  // namespace kestrune::lobby
