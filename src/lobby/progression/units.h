#pragma once

#include "lobby/panels/screens.h"
#include "lobby/progression/unit_screen.h"

namespace kestrune::lobby {

/// The screens of the servants and the artifacts.
class Units {
public:
    explicit Units(GameTitle& lobby);

    UnitScreen& operator[](UnitKind kind) { return kind == UnitKind::Servant ? servants : artifacts; }

    void screenOpened(Screen screen);
    /// Shows both inventories anew.
    void refresh();
    /// The heroes beside the member tabs of both screens.
    void showPartyPortraits();
    /// Adds enchant items of grade 1..3, for which there is room, and saves.
    void GetServant(int grade, int count);
    void GetArtifact(int grade, int count);

    UnitScreen servants;
    UnitScreen artifacts;

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
