/*
 * Decides which touches a cover keeps from the nodes beneath it, and what the back key does while
 * it is up. A touch is tested against the cover's own area first, then against the control beneath
 * that its dimmer may darken. Coming back into view gives a cover a new count and lifts it past
 * its sibling covers of the same z.
 */
#include "engine/scene/cover.h"

#include <algorithm>

#include "engine/nodes/button.h"
#include "engine/scene/scene.h"

namespace kestrune {
namespace {

/// Whether a picture drawn in the subtree below `node`, which lies at `place` on the screen, shows its pixels at that
/// point of the screen.
bool inkAt(const Node& node, const Affine& place, Vec2 screenPoint) {
    return std::ranges::any_of(node.children(), [&place, screenPoint](const std::unique_ptr<Node>& child) {
        if (!child->isVisible() || child->scale().x == 0 || child->scale().y == 0) return false;
        const Affine childPlace = place * child->toParent();
        const Rect ink = child->inkBox();
        // An opacity of 0 rules out only the child's own picture. The search still goes on below
        // it, since children may be seen when the child does not cascade.
        if (ink.hasArea() && child->shownOpacity() > 0) {
            const auto point = childPlace.undo(screenPoint);
            if (point && ink.contains(*point)) return true;
        }
        return inkAt(*child, childPlace, screenPoint);
    });
}

constexpr Vec2 kFullSize{1, 1};

}  // namespace

Cover& Cover::covering(std::vector<Rect> parts) {
    area_ = Area::Parts;
    parts_ = std::move(parts);
    return *this;
}

Cover& Cover::coveringItsBox(Size size) {
    area_ = Area::Box;
    setSize(size);
    return *this;
}

Cover& Cover::coveringItsPictures() {
    area_ = Area::Pictures;
    // At a scale of 0, on the frame on which it opens, the engine would not ask it.
    listenWhileHidden();
    return *this;
}

// Only the address is kept, so the dimmer must outlive its use here. It should lie below the
// cover, because `restingPlaceOf` climbs from it until it meets the cover.
Cover& Cover::darkeningWith(const Node& dimmer) {
    dimmer_ = &dimmer;
    return *this;
}

Cover& Cover::onBack(Command command) {
    backCommand_ = command;
    return *this;
}

// Drops an earlier command, which `takeBackKey` would otherwise run before it looked at `back_`.
Cover& Cover::onBack(Back back) {
    backCommand_.reset();
    back_ = back;
    return *this;
}

Cover& Cover::onPress(Command command) {
    pressCommand_ = command;
    return *this;
}

bool Cover::takeBackKey(Scene& scene) const {
    if (backCommand_) {
        scene.dispatch(*backCommand_);
        return true;
    }
    return back_ == Back::Keep;
}

// Visibility is checked here because a cover that listens while hidden is asked even then. Its own
// scale of 0 is left out of the check, so that a popup claims touches from its opening frame.
bool Cover::claimsTouch(Vec2 point) const {
    if (lookingBeneath_ || !isVisible() || (parent() && !parent()->isOnScreen())) return false;
    return coversPoint(point) || darkensControlAt(point);
}

bool Cover::coversPoint(Vec2 point) const {
    switch (area_) {
        case Area::Screen: return true;
        case Area::Parts:
            return std::ranges::any_of(parts_, [point](const Rect& part) { return part.contains(point); });
        case Area::Box: return covers(point);
        case Area::Pictures: return inkAt(*this, restingPlaceOf(*this), point);
    }
    return true;
}

const Node* Cover::nodeBeneath(Vec2 point) const {
    if (!parent()) return nullptr;
    Node* root = parent();
    while (root->parent()) root = root->parent();
    // Without this flag the walk from the root would ask this cover's `claimsTouch` again, which
    // could lead back here without end.
    lookingBeneath_ = true;
    const Node* beneath = root->touchTarget(point);
    lookingBeneath_ = false;
    return beneath;
}

bool Cover::darkensControlAt(Vec2 point) const {
    if (!dimmer_ || !dimmer_->isVisible()) return false;
    const auto* control = dynamic_cast<const Button*>(nodeBeneath(point));
    if (!control) return false;
    // The whole control counts once any part is dark: if it spans x 0 to 100 and the dimmer starts
    // at x 90, a touch at x 5 is claimed too.
    const Rect dark = control->screenBox().overlap(restingPlaceOf(*dimmer_)(dimmer_->inkBox()));
    return dark.hasArea();
}

Affine Cover::restingPlaceOf(const Node& inner) const {
    Affine place;
    // Each parent's transform goes on the left, so the innermost applies first. The loop stops
    // short of the cover, whose current scale is replaced by the full one below.
    for (const Node* node = &inner; node && node != this; node = node->parent()) place = node->toParent() * place;
    const Affine cover = parent() ? parent()->toScreen() * toParentAt(kFullSize) : toParentAt(kFullSize);
    return cover * place;
}

void Cover::onTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Began || !pressCommand_) return;
    Node* root = this;
    while (root->parent()) root = root->parent();
    if (auto* scene = dynamic_cast<Scene*>(root)) scene->dispatch(*pressCommand_);
}

void Cover::onShow() {
    showing_ = ++lastShowing_;
    // A newly added cover needs no such lift, as `adopt` already puts it last among its z.
    raiseAbove([](const Node& sibling) { return dynamic_cast<const Cover*>(&sibling) != nullptr; });
}

std::vector<const Cover*> shownCovers(Node& root) {
    std::vector<const Cover*> covers;
    root.forEachShown([&](Node& node) {
        if (const auto* cover = dynamic_cast<const Cover*>(&node)) covers.push_back(cover);
    });
    // The walk meets parents before children and lower z before higher, so reversing it puts the
    // uppermost first.
    std::ranges::reverse(covers);
    return covers;
}

}  // namespace kestrune
