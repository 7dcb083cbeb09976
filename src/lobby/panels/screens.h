#pragma once

#include <array>

#include "app/ui/ui.h"

namespace kestrune::lobby {

enum class Screen { Home, Heroes, Servants, Artifacts };

/// The four layers that fill the screen in turn, and the scenery behind the home screen.
class Screens {
public:
    explicit Screens(Ui ui);

    Layer& operator[](Screen screen) const { return *screenLayer[static_cast<std::size_t>(screen)]; }

    /// Adds the backdrops and the missions' frame, once the sheets are loaded.
    void furnish(Ui ui);

    /// Shown and hidden with a screen, for what must not lie under the top bar.
    Layer& aboveTopBar(Screen screen) const { return *aboveTopBar_[static_cast<std::size_t>(screen)]; }

    /// Slides a screen up in place of all others.
    void open(Screen screen);
    /// Slides it down again and returns to the home screen.
    void close(Screen screen);

    /// For the panels that stand in the home screen's place, before its scenery.
    void showHome() { (*this)[Screen::Home].show(); }
    void hideHome() { (*this)[Screen::Home].hide(); }

    Layer& background;
    std::array<Layer*, 4> screenLayer{};
    /// The frame that the missions and the shop share, with its close button. It slides.
    Layer& missionLayer;

private:
    void hideAllBut(Screen screen);

    std::array<Layer*, 4> aboveTopBar_{};
};

}  // namespace kestrune::lobby
