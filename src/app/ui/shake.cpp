/*
 * Saves the node's position in begin, scatters it within strength_ of {0, 0} on each update, and
 * restores it through interrupt, also at progress 1.
 */
#include "app/ui/shake.h"

#include "engine/scene/director.h"

namespace kestrune {

void Shake::begin(Node& node) {
    start_ = node.position();
}

void Shake::update(Node& node, float progress) {
    if (progress == 1) return interrupt(node);
    Chance& chance = director().chance();
    node.setPosition({chance.between(-strength_.x, strength_.x), chance.between(-strength_.y, strength_.y)});
}

void Shake::interrupt(Node& node) {
    node.setPosition(start_);
}

}  // namespace kestrune
