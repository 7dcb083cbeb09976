#pragma once

#include "lobby/panels/language_menu.h"

namespace kestrune::lobby {

/// The options' buttons, the player's id and the credits.
class OptionsPanel {
public:
    OptionsPanel(Ui ui, bool isGuest, int language);

    void showSwitches(bool musicOn, bool effectsOn);

    Layer& optionsLayer;
    Label* playerIdLabel;
    LanguageMenu languages;

private:
    void addSwitches(Ui ui);

    Button* musicOnMenu;
    Button* musicOffMenu;
    Button* effectOnMenu;
    Button* effectOffMenu;
};

}  // namespace kestrune::lobby
