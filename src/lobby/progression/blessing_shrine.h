#pragma once

#include "lobby/panels/blessing_commands.h"
#include "lobby/panels/blessing_popup.h"
#include "lobby/panels/goddess_panel.h"

namespace kestrune::lobby {

class GameTitle;

/// Sells the three lists of blessings.
class BlessingShrine {
public:
    explicit BlessingShrine(GameTitle& lobby);

    /// The blessings' share of the shop's dispatcher. Other tags do nothing.
    void onTag(BlessingTag tag);
    /// Fills the popup, and returns how many of its buttons can be pressed.
    int changeBlessing();
    /// Fills the goddess's rows, and returns whether one can be bought.
    bool showGoddessRows();

    GoddessPanel goddess;
    BlessingPopup popup;

private:
    UpgradeStep stepOf(Blessing blessing) const;
    bool hasPointsFor(BlessingList list) const;
    bool isListVOpen() const;
    void openListV();
    void buy(Blessing blessing);
    void offerToGoddess(int row);
    void raise(Blessing blessing);

    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
