/*
 * Keeps the scene tree: who owns whom, in what order siblings lie, where they stand and which of
 * them takes a touch. Siblings stay sorted by z, and both drawing and touch rely on that order,
 * touch reading it backwards. Entering and leaving the stage runs through whole subtrees and ties
 * each node's timeline to the scheduler.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace kestrune {

Node::Node() = default;
Node::~Node() = default;

Layer::Layer() {
    setSize(kScreen);
    setAnchor(anchor::kCentre);
    placeByCorner();
}

Node& Node::adopt(std::unique_ptr<Node> child, int z) {
    Node& node = *child;
    node.parent_ = this;
    node.z_ = z;
    // The upper bound puts the child after those of equal z: adding z 0 to siblings 0, 0, 1 makes
    // it the third.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
    // A subtree built before it is attached could not mark these ancestors itself, and
    // `touchTarget` skips hidden branches without the mark.
    if (node.holdsHiddenListener_) {
        for (Node* above = this; above; above = above->parent_) above->holdsHiddenListener_ = true;
    }
    if (onStage_) node.enterStage();
    return node;
}

std::unique_ptr<Node> Node::release() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto owner = std::move(*place);
    siblings.erase(place);
    return owner;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Leaving comes before `release`, so `onExit` still finds the parent in place.
    leaveStage();
    stopEverything();
    director().discard(release());
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childNamed(std::string_view name) const {
    const auto child = std::ranges::find(children_, name, &Node::name_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZ(int z) {
    // Taking the node out and adopting it again sorts it anew, behind its peers even if z is
    // unchanged. It stays on stage meanwhile, so `onEnter` does not run again.
    if (Node* parent = parent_) parent->adopt(release(), z);
    z_ = z;
}

void Node::setScale(Vec2 scale) {
    const bool wasShown = isShown();
    scale_ = scale;
    // Only the change from hidden to shown counts, so growing from 1 to 2 calls nothing. The new
    // scale is already set when `onShow` runs.
    if (!wasShown && isShown()) onShow();
}

void Node::setVisible(bool visible) {
    const bool wasShown = isShown();
    visible_ = visible;
    if (!wasShown && isShown()) onShow();
}

void Node::raiseAbove(const std::function<bool(const Node&)>& peer) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto last = self;
    for (auto sibling = std::next(self); sibling != siblings.end() && (*sibling)->z_ == z_; ++sibling) {
        if (peer(**sibling)) last = sibling;
    }
    // With siblings A, self, B, C, where only B is a peer, the order becomes A, B, self, C. When
    // no peer follows, `last` is still `self` and nothing moves. Stopping at another z keeps the
    // list sorted.
    std::rotate(self, std::next(self), std::next(last));
}

void Node::forEachShown(const std::function<void(Node&)>& visit) {
    if (!isShown()) return;
    visit(*this);
    for (const auto& child : children_) child->forEachShown(visit);
}

void Node::enterStage() {
    // The flag is set before the children enter, so a child added meanwhile enters through
    // `adopt`, and the loop's second call to it returns here.
    if (std::exchange(onStage_, true)) return;
    if (timeline_) director().scheduler().enrol(*timeline_);
    // By index, since a child that enters may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->enterStage();  // NOLINT(modernize-loop-convert)
    onEnter();
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false)) return;
    if (timeline_) director().scheduler().withdraw(*timeline_);
    director().touches().forget(*this);
    for (auto i = children_.size(); i-- > 0;) children_[i]->leaveStage();
    onExit();
}

Affine Node::toParentAt(Vec2 scale) const {
    const Size extent = size();
    const Vec2 pivot{anchor_.x * extent.width, anchor_.y * extent.height};
    Affine place = Affine::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale);
    // Shifts the origin so that the pivot stays put at every scale. A 100 by 50 layer, unrotated,
    // with a centred anchor and its corner at (10, 10), has its pivot at (60, 35); at scale 0.5
    // its origin moves to (35, 22.5).
    place.origin = place.origin - place.direction(pivot);
    return place;
}

Affine Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::covers(Vec2 screenPoint) const {
    const auto point = toScreen().undo(screenPoint);
    return point && ownBox().contains(*point);
}

void Node::setOpacity(int opacity) {
    paint_.opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

int Node::shownOpacity() const {
    // Opacities multiply up the chain until a parent that does not cascade: half inside a
    // cascading half gives about a quarter.
    return parent_ && parent_->cascading_ ? opacity() * parent_->shownOpacity() / kOpaque : opacity();
}

void Node::drawTree(DrawList& list, const Affine& parentPlace, Paint parentPaint) const {
    if (!isShown()) return;
    const Affine place = parentPlace * toParent();
    const Paint paint = parentPaint == Paint{} ? paint_ : paint_ * parentPaint;
    // A node that does not cascade passes on a plain paint, which also cuts its children off from
    // the tint of anything higher up.
    const Paint passedOn = cascading_ ? paint : Paint{};

    if (clipsChildren_) list.pushClip(place(ownBox()));
    auto child = children_.begin();
    // Children of negative z are drawn before the node's own picture, so they lie behind it. The
    // second loop carries on from the same iterator.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->drawTree(list, place, passedOn);
    if (paint.opacity > 0) draw(list, place, paint);
    for (; child != children_.end(); ++child) (*child)->drawTree(list, place, passedOn);
    if (clipsChildren_) list.popClip();
}

void Node::listenWhileHidden() {
    listensWhileHidden_ = true;
    for (Node* node = this; node; node = node->parent_) node->holdsHiddenListener_ = true;
}

Node* Node::touchTarget(Vec2 point, bool parentsShown) {
    const bool shown = parentsShown && isShown();
    // A hidden branch is searched only if it holds a listener. `shown` goes down with the search,
    // so other nodes in that branch cannot claim the touch.
    if (!(shown || holdsHiddenListener_) || !admitsTouch(point)) return nullptr;

    auto child = children_.rbegin();
    for (; child != children_.rend() && (*child)->z_ >= 0; ++child) {
        if (Node* target = (*child)->touchTarget(point, shown)) return target;
    }
    if ((shown || listensWhileHidden_) && claimsTouch(point)) return this;
    for (; child != children_.rend(); ++child) {
        if (Node* target = (*child)->touchTarget(point, shown)) return target;
    }
    return nullptr;
}

}  // namespace kestrune
