#pragma once

#include "lobby/panels/ranking_popup.h"
#include "platform/games_listener.h"

namespace kestrune::lobby {

class GameTitle;

/// The leaderboards. Each new lobby works out the player's scores and submits them.
class Rankings final : public GamesListener {
public:
    explicit Rankings(GameTitle& lobby);

    /// Opening asks the games service for the player's ranks.
    void open();
    void close() { popup_.rankingPopup.hide(); }
    bool isOpen() const { return popup_.rankingPopup.isVisible(); }
    void showLeaderboard(Board board);

    void onPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection,
                                const std::string& scores) override;
    void onPlayerCenteredScoresError(const std::string& leaderboard) override;

private:
    void submitScores();

    GameTitle& lobby_;
    RankingScore score_;
    RankingPopup popup_;
};

}  // namespace kestrune::lobby
