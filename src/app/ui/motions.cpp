/*
 * Composes small actions into the ready-made motions that the panels run on their nodes.
 */
#include "app/ui/motions.h"

#include <fmt/core.h>

namespace kestrune {

using namespace act;

Action hop(float height, float seconds) {
    return forever(jumpBy(seconds, {}, height));
}

Action bob(Vec2 offset, float seconds) {
    // The second move undoes the first, so the loop does not drift; stopping it midway leaves the
    // node off its place.
    return forever(sequence(moveBy(seconds, offset), moveBy(seconds, offset * -1)));
}

Action pulse(float first, float second, float seconds) {
    return forever(sequence(scaleTo(seconds, first), scaleTo(seconds, second)));
}

Action flipBook(std::string_view stem, int first, int last, float secondsEach) {
    return forever(frames(secondsEach, frameNames(stem, first, last)));
}

std::vector<std::string> frameNames(std::string_view stem, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included: 1 to 3 gives 01, 02 and 03. A first above last gives an empty list.
    for (int number = first; number <= last; ++number) names.push_back(fmt::format("{}{:02}.png", stem, number));
    return names;
}

Action fadeThrough(float fadeSeconds, float staySeconds) {
    return sequence(fadeIn(fadeSeconds), delay(staySeconds), fadeOut(fadeSeconds));
}

Action showFor(float seconds) {
    return sequence(show(), delay(seconds), hide());
}

}  // namespace kestrune
