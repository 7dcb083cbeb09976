#include "app/ui/dimmed.h"

#include <algorithm>
#include <set>

#include "engine/nodes/button.h"

namespace kestrune {
namespace {

constexpr Paint kDimColor{kBlack, 128};

}  // namespace

Dimmed::Dimmed(Size size) : _contentNode(add<Group>(1)) {
    setSize(size);
    setCascading(true);
    _contentNode.setCascading(true);
}

bool Dimmed::isAvailableTouch(Vec2 point) const {
    return !isVisible() || isInHole(point);
}

void Dimmed::keepHolesFor(Command command) {
    keepHolesFor([command](const Node& target, Vec2) {
        const auto* button = dynamic_cast<const Button*>(&target);
        return button && button->command() == command;
    });
}

bool Dimmed::claimsTouch(Vec2 point) const {
    if (!isInHole(point)) return true;
    if (!_control || isLookingBeneath()) return false;
    const Node* beneath = nodeBeneath(point);
    return !beneath || !_control(*beneath, point);
}

bool Dimmed::isInHole(Vec2 point) const {
    return std::ranges::any_of(_stencilRects, [&](const Rect& hole) { return hole.contains(point); });
}

void Dimmed::onTouch(TouchPhase phase, const Touch& touch) {
    // A touch that a hole keeps from what lies beneath it is not one outside the holes.
    if (phase == TouchPhase::Began && _onDimmedTouchCallback && !isInHole(touch.at)) {
        _onDimmedTouchCallback(*this, touch.at);
    }
}

// The holes' edges cut the overlay into a grid, each cell of which is wholly dark or wholly clear.
void Dimmed::draw(DrawList& list, const Affine& place, Paint paint) const {
    std::set<float> columns{0, size().width};
    std::set<float> rows{0, size().height};
    for (const Rect& hole : _stencilRects) {
        columns.insert({hole.x, hole.right()});
        rows.insert({hole.y, hole.top()});
    }
    for (auto left = columns.begin(), right = std::next(left); right != columns.end(); left = right++) {
        for (auto bottom = rows.begin(), top = std::next(bottom); top != rows.end(); bottom = top++) {
            const Rect cell{*left, *bottom, *right - *left, *top - *bottom};
            if (ownBox().contains(cell.centre()) && !isInHole(cell.centre())) list.fill(cell, place, kDimColor * paint);
        }
    }
}

}  // namespace kestrune
