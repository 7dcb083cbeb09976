#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

/// The badge that pops up at each kill, and the best combo on the top bar.
class ComboDisplay {
public:
    ComboDisplay(Ui hud, Node& topBar);

    void pop(int combo);
    void showBest(int combo);
    void showEventMonsters(int count);

private:
    Sprite& comboBadge;
    Label& comboLabel;
    Label& bestComboLabel;
    Label& eventMonsterLabel;
};

}  // namespace kestrune::battle
