#pragma once

#include "lobby/panels/screens.h"

namespace kestrune::lobby {

class GameTitle;

/// The screens of the servants and the artifacts.
class Units {
public:
    explicit Units(GameTitle& lobby);

    void screenOpened(Screen screen);
    void screenClosed(Screen screen);
    /// Shows both inventories anew.
    void refresh();
    /// The heroes beside the member tabs of both screens.
    void showPartyPortraits();
    /// Adds enchant items of grade 1..3, for which there is room, and saves.
    void GetServant(int grade, int count);
    void GetArtifact(int grade, int count);

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
