#pragma once

#include "app/ui/ui.h"
#include "profile/wallet.h"

namespace kestrune::battle {

/// The account's level, the balances, and the inventory and pause buttons.
class TopBar {
public:
    explicit TopBar(Ui ui);

    void showAccount(int level, float percent);
    void showTopLevel() { expLabel->setText("MAX"); }
    /// Keys have no counter here.
    void showBalance(Balance balance, const std::string& text);
    void enablePause(bool enabled) { pauseButton->setEnabled(enabled); }
    bool isPauseEnabled() const { return pauseButton->isEnabled(); }

private:
    const TextTable& texts_;
    Label* levelLabel;
    Bar* expBar;
    Label* expLabel;
    Label* cashLabel;
    Label* honorLabel;
    Label* goldLabel;
    Button* pauseButton;
};

}  // namespace kestrune::battle
