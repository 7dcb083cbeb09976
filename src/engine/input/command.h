#pragma once

#include <string_view>

namespace kestrune {

/// The name of one of a scene's button handlers, declared as a constant beside its tags.
struct Dispatcher {
    std::string_view name;

    constexpr bool operator==(const Dispatcher&) const = default;
};

/// What a button asks of its scene.
struct Command {
    Dispatcher dispatcher;
    int tag = 0;

    constexpr Command(Dispatcher to) : dispatcher(to) {}
    /// The tag is an enumerator, or a number for rows of like buttons.
    constexpr Command(Dispatcher to, auto named) : dispatcher(to), tag(static_cast<int>(named)) {}

    constexpr bool operator==(const Command&) const = default;
};

}  // namespace kestrune
