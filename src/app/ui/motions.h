#pragma once

#include <string_view>

#include "engine/time/actions.h"

namespace kestrune {

// The endless motions that draw the eye.

/// Jumps on the spot.
Action hop(float height = 15, float seconds = 0.5f);
/// Moves there and back, each way in `seconds`.
Action bob(Vec2 offset, float seconds);
/// Scales to one size and then the other, each in `seconds`.
Action pulse(float first, float second, float seconds);
/// Runs through `frameNames` for ever.
Action flipBook(std::string_view stem, int first, int last, float secondsEach = 0.1f);

/// The pictures `stem` + two digits + ".png".
std::vector<std::string> frameNames(std::string_view stem, int first, int last);

/// Fades in, stays and fades out, once.
Action fadeThrough(float fadeSeconds, float staySeconds);
/// Shows, stays and hides, once.
Action showFor(float seconds);

}  // namespace kestrune
