#pragma once

#include <variant>

#include "engine/core/geometry.h"

namespace kestrune {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger or the mouse. Ids below 0 are kept for the keys that press buttons.
struct TouchInput {
    TouchPhase phase;
    int id;
    Vec2 at;
};

/// A key is the lower-case character on it.
using Key = char;
inline constexpr Key kNoKey = '\0';
inline constexpr Key kBackKey = '\x1b';

struct KeyInput {
    Key key;
    bool down;
};

struct WheelInput {
    Vec2 at;
    float notches;  ///< Positive away from the player, which scrolls towards the start.
};

using Input = std::variant<TouchInput, KeyInput, WheelInput>;

/// A touch as a node sees it, in screen points.
struct Touch {
    Vec2 at;
    Vec2 previous;
    Vec2 start;
};

}  // namespace kestrune
