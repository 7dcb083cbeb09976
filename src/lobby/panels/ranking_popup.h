#pragma once

#include "app/ui/ui.h"
#include "lobby/rules/ranking_score.h"

namespace kestrune::lobby {

/// The player's score and rank on each leaderboard.
class RankingPopup {
public:
    RankingPopup(Ui ui, const RankingScore& score);

    void showRank(Board board, std::string rank);

    Layer& rankingPopup;

private:
    std::array<Label*, kLeaderboards.size()> rankLabel_{};
};

}  // namespace kestrune::lobby
