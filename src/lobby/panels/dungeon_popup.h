#pragma once

#include "app/ui/ui.h"
#include "lobby/rules/dungeons.h"

namespace kestrune::lobby {

/// A dungeon's four difficulties and its treasures, with the buttons that enter and sweep it.
class DungeonPopup {
public:
    explicit DungeonPopup(Ui ui);

    void show(Dungeon dungeon, DungeonProgress progress, int chosenDifficulty);

    Layer& dungeonPopup;

private:
    Ui ui_;
    Layer* dungeonPage;
    Button* dungeonEnterButton;
    Button* dungeonSweepButton;
    Label* dungeonEnterCostLabel;
    Label* dungeonSweepCostLabel;
};

}  // namespace kestrune::lobby
