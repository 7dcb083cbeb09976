#pragma once

#include <string>

#include "lobby/panels/knight_commands.h"
#include "lobby/progression/blessing_shrine.h"
#include "lobby/progression/hero_roster.h"
#include "lobby/progression/hero_training.h"

namespace kestrune::lobby {

/// The hero screen, the party of heroes, the goddess and the blessings.
class Heroes {
public:
    explicit Heroes(GameTitle& lobby);

    void KnightCallback(KnightTag tag);

    /// The slot 0..2 for which the hero screen is about to open.
    void choosePartySlot(int slot);
    void screenClosed();
    void showGoddess(bool shown);
    void showGoddessInfo(bool shown) { shrine.goddess.goddessInfoBox->setVisible(shown); }
    void showGoddessFigures(const std::string& figures) { shrine.goddess.goddessInfoLabel->setText(figures); }
    void showBlessings(bool shown);
    /// Brings every price up to date, and shows a badge wherever an upgrade can be bought.
    void changeUpSpriteSetting();

    HeroRoster roster;
    HeroTraining training;
    BlessingShrine shrine;

private:
    /// Each returns whether the tag was one of its own.
    bool onListTag(KnightTag tag);
    bool onInfoTag(KnightTag tag);
    void onPanelTag(KnightTag tag);
    void openPanel(KnightKind hero);

    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
