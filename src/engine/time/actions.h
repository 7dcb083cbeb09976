#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/time/action.h"

/// The makers of actions. Durations come first and are in game seconds; one of 0 or less ends at once.
namespace kestrune::act {

/// One after the other.
Action sequence(std::vector<Action> steps);
/// Side by side, until the last has ended.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

Action delay(float seconds);
Action call(std::function<void()> function);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

/// Moves and jumps add their change each step, so they combine with each other and with outside moves.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// Along a cubic Bezier curve that bends towards two points. Unlike a move it sets the position outright.
Action curveTo(float seconds, Vec2 firstBend, Vec2 secondBend, Vec2 target);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Fades start from the opacity that the node has.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

/// For a bar: from the per cent that it has, or from a given one.
Action fillTo(float seconds, float percent);
Action fillFromTo(float seconds, float from, float to);
/// For a sprite: shows each picture in turn and keeps the last.
Action frames(float secondsEach, const std::vector<std::string>& pictures);

enum class Ease { In, Out, SineOut, BackOut };
/// Bends the pace of a single move, jump, scale, turn or fade; `rate` is the power of `In` and `Out`.
Action eased(Ease ease, Action tween, float rate = 2);

}  // namespace kestrune::act
