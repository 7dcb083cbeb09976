#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/numbers.h"
#include "lobby/rules/goods.h"
#include "profile/stage_mode.h"

namespace kestrune::lobby {

inline constexpr int kStagesPerChapter = kFloorsPerChapter / kFloorsPerBlock;
inline constexpr int kStarsPerStage = kMostStars;
inline constexpr int kStarsPerChapter = kStagesPerChapter * kStarsPerStage;

/// A chapter of the adventure. Everything here counts from 0, its stages and its boxes too.
struct Chapter {
    int difficulty = 0;
    int number = 0;

    /// The chapter that a progress lies in; the first of the last difficulty once all is won.
    static Chapter of(int progress);

    /// 1..40: its index in "DB_StageBox" and the number in the names of its pictures and texts.
    constexpr int serial() const { return difficulty * kChapterCount + number + 1; }
    /// Within the difficulty.
    constexpr int firstFloor(int stage = 0) const { return number * kFloorsPerChapter + stage * kFloorsPerBlock + 1; }
    /// The stage's index in "DB_StageStar" and "DB_StageTime".
    constexpr int block(int stage) const { return blockIndex(difficulty + 1, firstFloor(stage)); }
    /// How many floors of the chapter are won: negative while it is locked, and it goes on beyond its last.
    constexpr int floorsWon(int progress) const {
        return addClamped(progress, -progressOf(difficulty + 1, firstFloor()));
    }
    constexpr bool isReached(int progress, int stage = 0) const {
        return floorsWon(progress) >= stage * kFloorsPerBlock;
    }
    constexpr bool isCleared(int progress, int stage) const { return isReached(progress, stage + 1); }
    constexpr bool isLast() const { return number == kChapterCount - 1; }

    constexpr bool operator==(const Chapter&) const = default;
};

std::string chapterNameKey(Chapter chapter);
std::string difficultyNameKey(int difficulty);
/// The heart pieces for a difficulty's last boss, who gives fewer when beaten again.
std::string heartRewardText(int difficulty, int progress);

constexpr int starsForBox(int box) {
    return (box + 1) * kStarsPerChapter / kStarBoxes;
}
/// Boxes open in order.
std::optional<int> claimableBox(int boxesClaimed, int stars);
std::vector<Goods> starBoxReward(Chapter chapter, int box);
/// Of a format that takes the sum of the reward's amounts.
std::string starBoxTextKey(Chapter chapter, int box);

}  // namespace kestrune::lobby
