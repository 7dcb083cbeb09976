#pragma once

#include "platform/games_listener.h"

namespace kestrune::lobby {

class GameTitle;

/// The shop, the options and the rankings.
class Shop final : public GamesListener {
public:
    explicit Shop(GameTitle& lobby);

    /// On its first tab, inside `missionLayer`, which the menu slides.
    void showShop();
    void hideShop();
    void showOptions(bool shown);
    bool areOptionsOpen() const;
    /// The account label of the options.
    void showAccount(std::string text);
    /// The status label of the load popup, once that has been built.
    void showLoadStatus(std::string text);
    void showRankings(bool shown);
    /// 0..3: total, stage, stars, time.
    void showLeaderboard(int board);

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
