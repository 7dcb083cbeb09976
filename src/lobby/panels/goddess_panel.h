#pragma once

#include "lobby/panels/blessing_row.h"

namespace kestrune::lobby {

/// The goddess with her level, her figures and her own six blessings.
class GoddessPanel {
public:
    /// Her level rises only in battle, so it is fixed here.
    GoddessPanel(Ui ui, int level, float expPercent);

    void setShown(bool shown);

    Layer& goddessPanel;
    std::vector<BlessingRow> rows;
    Node* goddessInfoBox;
    Label* goddessInfoLabel;

private:
    void addInfoBox(Ui ui);

    Button* close_;  ///< Apart from the panel, so that the top bar does not cover it.
};

}  // namespace kestrune::lobby
