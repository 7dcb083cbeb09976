#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "engine/input/input.h"

namespace kestrune {

class Node;

/// Gives each touch to the topmost node that claims it, and keeps it there until it ends.
class TouchRouter {
public:
    using Roots = std::span<Node* const>;  ///< Front to back.

    /// The node that a touch at `point` would go to.
    static Node* nodeAt(Roots roots, Vec2 point);

    void route(Roots roots, const TouchInput& input);
    /// Touches the centre of the button that has this key, so a key obeys all that a finger obeys.
    void route(Roots roots, const KeyInput& input);
    void route(Roots roots, const WheelInput& input);

    void cancelAll();
    /// Drops the touches of a node that leaves the stage.
    void forget(const Node& node);

private:
    struct Held {
        Node* node;
        Touch touch;
        bool still;                 ///< No list may take it over.
        std::uint64_t coversShown;  ///< The count of covers shown when it began.
    };

    void begin(Node& node, int id, Vec2 at, bool still);
    void move(Held& held, Vec2 to);
    /// A touch that ends where a cover that came up meanwhile lies over what it began on is cancelled.
    void end(Roots roots, int id, TouchPhase phase);
    void end(int id, TouchPhase phase);

    std::map<int, Held> held_;
};

}  // namespace kestrune
