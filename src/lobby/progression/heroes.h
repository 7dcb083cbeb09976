#pragma once

#include <string>

namespace kestrune::lobby {

class GameTitle;

/// The hero screen, the party of heroes, the goddess and the blessings.
class Heroes {
public:
    explicit Heroes(GameTitle& lobby);

    /// The slot 0..2 for which the hero screen is about to open.
    void choosePartySlot(int slot);
    void screenClosed();
    void showGoddess(bool shown);
    void showGoddessInfo(bool shown);
    void showGoddessFigures(const std::string& figures);
    void showBlessings(bool shown);
    /// Shows a badge wherever an upgrade can be bought.
    void changeUpSpriteSetting();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
