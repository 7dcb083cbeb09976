#pragma once

#include <array>

#include "app/ui/ui.h"

namespace kestrune::lobby {

/// Where a page's help leaves the page clear, and where its arrows and texts stand.
struct HelpLayout {
    Rect hole;
    std::array<Vec2, 4> arrows;
    std::array<Vec2, 3> texts;
    std::string_view pictures = "Explain";  ///< The stem of the arrows, which carry the texts' plates.
};

/// Dims the scene around a page and explains it with three texts of a family, in place of any earlier help. A touch
/// outside the page closes it. Returns a pen on it.
Ui showHelp(Ui scene, const HelpLayout& layout, std::string_view family, int firstText);
void closeHelp(Node& scene);

}  // namespace kestrune::lobby
