/*
 * Turns touches, keys and wheel turns into calls on nodes. A press finds the topmost node that
 * claims the point and records it in `held_` under its id; later moves and the end go by that
 * record, whatever lies under the finger by then. A key acts as a finger with a negative id.
 * Handlers may change the stage and with it `held_`, so records are copied, taken out or looked up
 * afresh around the calls.
 */
#include "engine/input/touch_router.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/nodes/button.h"
#include "engine/scene/cover.h"

namespace kestrune {
namespace {

Button* buttonWithKey(TouchRouter::Roots roots, Key key) {
    Button* found = nullptr;
    for (Node* root : roots) {
        root->forEachShown([&](Node& node) {
            auto* button = dynamic_cast<Button*>(&node);
            if (button && button->key() == key && button->isEnabled()) found = button;
        });
    }
    return found;
}

bool anyShown(TouchRouter::Roots roots, const std::function<bool(const Node&)>& holds) {
    bool found = false;
    for (Node* root : roots) {
        root->forEachShown([&](const Node& node) { found = found || holds(node); });
    }
    return found;
}

bool holdsStill(TouchRouter::Roots roots, Vec2 point) {
    return anyShown(roots, [point](const Node& node) { return node.holdsTouchStill(point); });
}

/// The node and its ancestors, the root first.
std::vector<const Node*> lineOf(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* each = &node; each; each = each->parent()) line.insert(line.begin(), each);
    return line;
}

/// Whether `upper` is drawn over `lower`: roots front to back, then children by z and in their order, a child over
/// its parent but for one of negative z.
bool drawsOver(TouchRouter::Roots roots, const Node& upper, const Node& lower) {
    const auto up = lineOf(upper);
    const auto low = lineOf(lower);
    // The two lines part at the fork. If one of them ends there, its last node is an ancestor of
    // the other node, and the z of the child on the way down decides. Otherwise the two forking
    // nodes are compared, as roots or as siblings.
    const auto [upFork, lowFork] = std::ranges::mismatch(up, low);
    if (upFork == up.end()) return lowFork != low.end() && (*lowFork)->z() < 0;
    if (lowFork == low.end()) return (*upFork)->z() >= 0;
    // Roots come front to back, so the earlier one is on top; among siblings of equal z it is the
    // later one.
    if (upFork == up.begin()) return std::ranges::find(roots, *upFork) < std::ranges::find(roots, *lowFork);
    if ((*upFork)->z() != (*lowFork)->z()) return (*upFork)->z() > (*lowFork)->z();
    const auto& siblings = (*std::prev(upFork))->children();
    const auto placeOf = [&siblings](const Node* child) {
        return std::ranges::find_if(siblings, [child](const auto& sibling) { return sibling.get() == child; });
    };
    return placeOf(*upFork) > placeOf(*lowFork);
}

/// Whether a cover that came up since the touch began now lies over where it is, above what it is held by: there it
/// ends unheard, as under a lesson that appears beneath a finger.
bool isCoveredSince(TouchRouter::Roots roots, const Node& held, std::uint64_t showing, Vec2 point) {
    return anyShown(roots, [&](const Node& node) {
        const auto* cover = dynamic_cast<const Cover*>(&node);
        // A touch that began when the count was 3 heeds a cover numbered 4, but not one numbered
        // 3, which had already been shown.
        return cover && cover->showing() > showing && drawsOver(roots, *cover, held) && cover->claimsTouch(point);
    });
}

}  // namespace

Node* TouchRouter::nodeAt(Roots roots, Vec2 point) {
    for (Node* root : roots) {
        if (Node* node = root->touchTarget(point)) return node;
    }
    return nullptr;
}

void TouchRouter::route(Roots roots, const TouchInput& input) {
    if (input.phase == TouchPhase::Began) {
        // Without this a new press would overwrite a record with the same id, and the old node
        // would never hear of an end.
        end(input.id, TouchPhase::Cancelled);
        if (Node* node = nodeAt(roots, input.at)) begin(*node, input.id, input.at, holdsStill(roots, input.at));
        return;
    }
    const auto held = held_.find(input.id);
    if (held == held_.end()) return;
    if (input.at != held->second.touch.at) move(held->second, input.at);
    // A handler may have dropped the record during the move, so the id is looked up again.
    if (input.phase != TouchPhase::Moved) end(roots, input.id, input.phase);
}

void TouchRouter::route(Roots roots, const KeyInput& input) {
    // Characters 0 to 255 become -1 to -256, apart from the ids of fingers: escape, which is 27,
    // gives -28.
    const int id = -1 - static_cast<unsigned char>(input.key);
    if (!input.down) return end(roots, id, TouchPhase::Ended);
    if (input.key == kNoKey || held_.contains(id)) return;

    Button* button = buttonWithKey(roots, input.key);
    if (!button) return;
    const Vec2 centre = button->screenBox().centre();
    // A button that is off the screen or under something else does not answer its key.
    if (kScreenBox.contains(centre) && nodeAt(roots, centre) == button) begin(*button, id, centre, false);
}

void TouchRouter::route(Roots roots, const WheelInput& input) {
    if (holdsStill(roots, input.at)) return;
    Node* node = nodeAt(roots, input.at);
    while (node && !node->onWheel(input.notches)) node = node->parent();
}

void TouchRouter::cancelAll() {
    while (!held_.empty()) end(held_.begin()->first, TouchPhase::Cancelled);
}

void TouchRouter::forget(const Node& node) {
    std::erase_if(held_, [&](const auto& entry) { return entry.second.node == &node; });
}

void TouchRouter::begin(Node& node, int id, Vec2 at, bool still) {
    const Touch touch{at, at, at};
    // The record is made before the handler runs, so that `forget` finds it if the handler takes
    // the node away.
    held_[id] = {&node, touch, still, Cover::lastShowing()};
    node.onTouch(TouchPhase::Began, touch);
}

void TouchRouter::move(Held& held, Vec2 to) {
    held.touch = {to, held.touch.at, held.touch.start};
    // A handler may take its node off the stage, and `held` with it.
    const auto [node, touch, still, showing] = held;
    if (still) return node->onTouch(TouchPhase::Moved, touch);

    // The search goes up from the parent, so the nearest ancestor that wants the touch takes it.
    Node* thief = node->parent();
    while (thief && !thief->stealsTouch(touch)) thief = thief->parent();
    if (!thief) return node->onTouch(TouchPhase::Moved, touch);

    // This is set before the handlers run, since they may erase the record that `held` refers to.
    held.node = thief;
    node->onTouch(TouchPhase::Cancelled, touch);
    thief->onTouch(TouchPhase::Began, touch);
    thief->onTouch(TouchPhase::Moved, touch);
}

void TouchRouter::end(Roots roots, int id, TouchPhase phase) {
    const auto held = held_.find(id);
    if (held == held_.end()) return;
    const auto& [node, touch, still, showing] = held->second;
    const bool covered = phase == TouchPhase::Ended && isCoveredSince(roots, *node, showing, touch.at);
    end(id, covered ? TouchPhase::Cancelled : phase);
}

void TouchRouter::end(int id, TouchPhase phase) {
    // The record is taken out first, so a handler that cancels everything does not end this touch
    // twice.
    if (const auto held = held_.extract(id)) held.mapped().node->onTouch(phase, held.mapped().touch);
}

}  // namespace kestrune
