#pragma once

#include <vector>

#include "app/ui/ui.h"
#include "lobby/rules/blessing_steps.h"

namespace kestrune::lobby {

/// One blessing: its icon under its level, its effect on the outer side, and its button and prices on the inner.
class BlessingRow {
public:
    /// `cap` is the level that it can reach.
    BlessingRow(Ui ui, Blessing blessing, int cap);

    void show(const Blessings& levels, const UpgradeStep& step, const Purse& purse, bool enabled);

private:
    Blessing blessing_;
    std::string name_;
    Button* plus_;
    Label* level_;
    Label* effect_;
    Sprite* mark_ = nullptr;  ///< Null in the B list.
    std::vector<Label*> prices_;
};

/// The six rows of a list.
std::vector<BlessingRow> addBlessingRows(Ui ui, BlessingList list, int cap);

}  // namespace kestrune::lobby
