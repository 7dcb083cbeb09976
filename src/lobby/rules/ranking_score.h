#pragma once

#include <array>
#include <span>

namespace kestrune::lobby {

struct Leaderboard {
    const char* name;
    int highestScore;  ///< No honest game reaches more, so more is not submitted.
};

enum class Board { Total, Stage, RedStars, TimeAttack };

/// In the order of `Board`.
inline constexpr std::array<Leaderboard, 4> kLeaderboards{{{"TotalRankings", 582'500},
                                                           {"StageRankings", 245'000},
                                                           {"RedStarsRankings", 112'500},
                                                           {"TimeAttackRankings", 225'000}}};

/// The best that the player has done in a block of ten floors.
struct BlockRecord {
    int stars = 0;
    int seconds = 0;  ///< 0 for a block that has not been played.
};

struct RankingScore {
    int stage = 0;
    int redStars = 0;
    int time = 0;
    int floorsWon = 0;
    int starCount = 0;

    int on(Board board) const;
};

/// `progress` is the next floor to win, and `blocks` are those of all four difficulties, from the first.
RankingScore rankingScore(int progress, std::span<const BlockRecord> blocks);

}  // namespace kestrune::lobby
