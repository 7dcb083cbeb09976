#pragma once

#include <algorithm>
#include <array>

#include "battle/rules/stage.h"

namespace kestrune::battle {

/// The stars that a cleared block holds afterwards: at least one, more for a long combo, never fewer than `saved`.
constexpr int starsAfterClear(int saved, int difficulty, int bestCombo) {
    if (!isDifficulty(difficulty) || bestCombo >= kComboForThreeStars[difficulty - 1]) return kMostStars;
    return std::clamp(saved, bestCombo >= kComboForTwoStars[difficulty - 1] ? 2 : 1, kMostStars);
}

/// The index in "DB_StageStar" and "DB_StageTime" of the block just cleared; the floor is already advanced.
constexpr int clearedBlockIndex(const Stage& stage) {
    return blockIndex(stage.difficulty, stage.mode.isChosen() ? stage.mode.value : stage.floor - 1);
}

/// Whether the block just cleared was the last of its chapter.
constexpr bool clearedChapter(const Stage& stage) {
    return clearedBlockIndex(stage) % (kFloorsPerChapter / kFloorsPerBlock) == 0;
}

/// Whether a chosen stage's time replaces the saved one, which is 0 while there is none.
constexpr bool isBestTime(int seconds, int saved) {
    constexpr int kHour = 3600;
    return seconds < (saved < 1 ? kHour : saved);
}

/// How the result celebrates a number of stars.
struct StarFanfare {
    const char* animation;
    const char* sound;
};

constexpr StarFanfare starFanfare(int stars) {
    constexpr std::array<StarFanfare, kMostStars> kFanfares{
        {{"MV01", "IE17.mp3"}, {"MV02", "IE18.mp3"}, {"MV03", "IE19.mp3"}}};
    return kFanfares[std::clamp(stars, 1, kMostStars) - 1];
}

}  // namespace kestrune::battle
