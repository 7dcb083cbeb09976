#pragma once

#include <array>

#include "app/ui/ui.h"

namespace kestrune::battle {

/// A ring of labels for texts that float away; the eleventh takes the place of the oldest.
class FloatingTexts {
public:
    explicit FloatingTexts(Ui ui);

    /// The next label, opaque and at rest, for the caller to set moving.
    Label& next(std::string text, float fontSize, Color color, Vec2 at);

private:
    std::array<Label*, 10> labels_{};
    std::size_t last_ = 0;
};

/// Swells to `peak`, settles at `rest`, then rises, shrinks and fades in `riseSeconds`.
Action floatUp(float riseSeconds = 0.5f, float peak = 1.1f, float rest = 1);

}  // namespace kestrune::battle
