/*
 * Shows the running combo on a badge that rests at scale 0 and is seen only while pop() plays,
 * next to plain counters that stay up. The combo number is a child of the badge and so grows and
 * shrinks with it.
 */
#include "battle/panels/combo_display.h"

#include "engine/time/actions.h"

namespace kestrune::battle {

ComboDisplay::ComboDisplay(Ui hud, Node& topBar)
    : comboBadge(hud.image("Play_Combo.png", {kWidth - 78, 420}).scaled(0)),
      comboLabel(hud.in(comboBadge).label(72, {8, 81}).anchored(anchor::kLeft).outlined(2).italic().fitted(130)),
      bestComboLabel(hud.in(topBar).label(19, {390, 565}).anchored(anchor::kLeft)),
      eventMonsterLabel(hud.label(19, {kWidth - 78, 340}).tinted(kGreen)) {
    hud.in(topBar).label("playInfo92", 19, {350, 565}).tinted(kYellow);
}

void ComboDisplay::pop(int combo) {
    using namespace act;
    comboLabel.setText(std::to_string(combo));
    // A kill during the last pop restarts the 1.07 seconds instead of queueing another. The brief
    // shrink to 0 makes a badge that is already open pop again.
    comboBadge.stopActions();
    comboBadge.run(sequence(scaleTo(0.02f, 0), scaleTo(0.1f, 1), delay(0.85f), scaleTo(0.1f, 0)));
}

void ComboDisplay::showBest(int combo) {
    bestComboLabel.setText(std::to_string(combo));
}

void ComboDisplay::showEventMonsters(int count) {
    eventMonsterLabel.setText(std::to_string(count));
}

}  // namespace kestrune::battle
