#pragma once

#include "app/ui/ui.h"
#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {

/// A dungeon's four difficulties and its treasures, with the buttons that enter and sweep it.
class DungeonPopup {
public:
    explicit DungeonPopup(Ui ui);

    void show(Dungeon dungeon, DungeonProgress progress, int chosenDifficulty);
    /// What the dungeon holds, and how all dungeons are played. A press on the box hides it again.
    void showInfo(Dungeon dungeon);
    void hideInfo() { dungeonInfoLayer->hide(); }
    bool isInfoShown() const { return dungeonInfoLayer->isVisible(); }

    Layer& dungeonPopup;

private:
    Ui ui_;
    Layer* dungeonPage;
    Button* dungeonEnterButton;
    Button* dungeonSweepButton;
    Label* dungeonEnterCostLabel;
    Label* dungeonSweepCostLabel;
    Layer* dungeonInfoLayer;
    Label* dungeonInfoLabel;
    Label* infoTitle_;
};

}  // namespace kestrune::lobby
