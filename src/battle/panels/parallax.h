#pragma once

#include <array>

#include "app/ui/ui.h"
#include "battle/rules/background.h"

namespace kestrune::battle {

/// The six planes of the place that the party runs through.
class Parallax {
public:
    /// Each plane takes its own z in `ui`'s parent.
    explicit Parallax(Ui ui);

    /// Replaces the tiles, and nothing else.
    void show(const Background& background);
    void scroll(float step);

private:
    Ui ui_;
    std::array<Group*, kBackgroundPlanes.size()> planes_{};
};

}  // namespace kestrune::battle
