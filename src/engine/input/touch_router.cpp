#include "engine/input/touch_router.h"

#include "engine/nodes/button.h"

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

bool holdsStill(TouchRouter::Roots roots, Vec2 point) {
    bool still = false;
    for (Node* root : roots) {
        root->forEachShown([&](Node& node) { still = still || node.holdsTouchStill(point); });
    }
    return still;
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
        end(input.id, TouchPhase::Cancelled);
        if (Node* node = nodeAt(roots, input.at)) begin(*node, input.id, input.at, holdsStill(roots, input.at));
        return;
    }
    const auto held = held_.find(input.id);
    if (held == held_.end()) return;
    if (input.at != held->second.touch.at) move(held->second, input.at);
    if (input.phase != TouchPhase::Moved) end(input.id, input.phase);
}

void TouchRouter::route(Roots roots, const KeyInput& input) {
    const int id = -1 - static_cast<unsigned char>(input.key);
    if (!input.down) return end(id, TouchPhase::Ended);
    if (input.key == kNoKey || held_.contains(id)) return;

    Button* button = buttonWithKey(roots, input.key);
    if (!button) return;
    const Vec2 centre = button->screenBox().centre();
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
    held_[id] = {&node, touch, still};
    node.onTouch(TouchPhase::Began, touch);
}

void TouchRouter::move(Held& held, Vec2 to) {
    held.touch = {to, held.touch.at, held.touch.start};
    // A handler may take its node off the stage, and `held` with it.
    const auto [node, touch, still] = held;
    if (still) return node->onTouch(TouchPhase::Moved, touch);

    Node* thief = node->parent();
    while (thief && !thief->stealsTouch(touch)) thief = thief->parent();
    if (!thief) return node->onTouch(TouchPhase::Moved, touch);

    held.node = thief;
    node->onTouch(TouchPhase::Cancelled, touch);
    thief->onTouch(TouchPhase::Began, touch);
    thief->onTouch(TouchPhase::Moved, touch);
}

void TouchRouter::end(int id, TouchPhase phase) {
    if (const auto held = held_.extract(id)) held.mapped().node->onTouch(phase, held.mapped().touch);
}

}  // namespace kestrune
