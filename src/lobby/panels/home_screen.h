#pragma once

#include <array>

#include "app/ui/ui.h"
#include "lobby/panels/party_line_up.h"

namespace kestrune::lobby {

/// The lobby's front page. Its locks follow the account level at the time of building.
class HomeScreen {
public:
    enum Badge { kEvents, kQuests, kMissions };

    HomeScreen(Ui ui, int accountLevel);

    PartyLineUp lineUp;

    // Hidden until their areas show them.
    std::array<Sprite*, 3> homeBadge{};
    Sprite* summonBadge;
    Sprite* blessingUpBadge;

private:
    void addTopRow(Ui ui);
    void addBottomRow(Ui ui);
    void addWorldMap(Ui ui);
    void addSummon(Ui ui);
    void addBadges(Ui ui);

    int accountLevel_;
    Label* accountLevelLabel;
};

}  // namespace kestrune::lobby
