/*
 * Computes the ranking scores from the floors won and the best record of each block.
 * `rankingScore` adds up stage, star and time points block by block, and `on` picks the one a
 * board ranks by, or their sum.
 */
#include "lobby/rules/ranking_score.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "profile/stage_mode.h"

namespace kestrune::lobby {
namespace {

// On the first difficulty; each further one counts double.
constexpr int kPointsPerFloor = 10;
constexpr int kPointsPerStar = 50;
/// A point for each second below this.
constexpr int kParSeconds = 300;

constexpr int kStarsPerBlock = 3;

}  // namespace

int RankingScore::on(Board board) const {
    // Must stay in the order of `Board`.
    return std::array{stage + redStars + time, stage, redStars, time}[rowOf(board)];
}

RankingScore rankingScore(int progress, std::span<const BlockRecord> blocks) {
    RankingScore score{.floorsWon = std::max(progress, 1) - 1};
    for (int block = 0; const auto& [stars, seconds] : blocks) {
        const int weight = 1 << (block / kBlocksPerDifficulty);
        // The block's share of the floors won: progress 26 means 25 won, so the blocks get 10, 10,
        // 5 and then 0.
        const int floors = std::clamp(score.floorsWon - block * kFloorsPerBlock, 0, kFloorsPerBlock);
        // Stars count only once the whole block is won.
        const int counted = floors == kFloorsPerBlock ? std::clamp(stars, 0, kStarsPerBlock) : 0;
        score.stage += floors * kPointsPerFloor * weight;
        score.starCount += counted;
        score.redStars += counted * kPointsPerStar * weight;
        // Without the first test an unplayed block, at 0 seconds, would earn the full 300 points.
        // 240 seconds at weight 2 earn 120.
        if (seconds > 0 && seconds < kParSeconds) score.time += (kParSeconds - seconds) * weight;
        ++block;
    }
    return score;
}

}  // namespace kestrune::lobby
