#pragma once

#include <array>

#include "app/ui/ui.h"

namespace kestrune::lobby {

/// The button of the player's language, from under which the others slide out. Languages count as their flag, 1..4.
class LanguageMenu {
public:
    LanguageMenu(Ui ui, Vec2 at, int current);

    /// Whether its button has fully appeared.
    bool offers(int language) const { return buttonOf(language).opacity() == kOpaque; }
    /// Opens the list of the other languages, or closes it.
    void toggle();

private:
    Button& buttonOf(int language) const { return *languageMenu[static_cast<std::size_t>(language - 1)]; }

    std::array<Button*, kLanguages.size()> languageMenu{};
    int current_;
};

}  // namespace kestrune::lobby
