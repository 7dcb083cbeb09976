#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/time/action.h"
#include "engine/time/time_key.h"

namespace kestrune {

class Timeline;

/// Anchors: the point of a node, as a share of its size, that stands on its position.
namespace anchor {
inline constexpr Vec2 kCentre{0.5, 0.5};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
}  // namespace anchor

/// A member of the scene tree. The tree owns its nodes, and fields only point at them. A child's coordinates start at
/// its parent's lower-left corner; children draw by z, then in order of adding.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree.

    template <class Kind, class... Arguments>
    Kind& add(int z, Arguments&&... arguments) {
        return static_cast<Kind&>(adopt(std::make_unique<Kind>(std::forward<Arguments>(arguments)...), z));
    }
    /// Stops all that runs in the subtree and destroys it at the end of the frame, so a node may remove itself.
    void removeFromParent();
    void removeChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The first child of that name, hidden or not; null when there is none.
    Node* childNamed(std::string_view name) const;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int z() const { return z_; }
    void setZ(int z);
    bool isOnStage() const { return onStage_; }
    /// Visits this node and all below it in drawing order, leaving out what is hidden or scaled to 0.
    void forEachShown(const std::function<void(Node&)>& visit);

    // Place and size.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { setScale(Vec2{scale, scale}); }
    /// A negative scale mirrors the children too.
    void setScale(Vec2 scale);
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    Affine toParent() const { return toParentAt(scale_); }
    /// Where the node would lie in its parent at this scale.
    Affine toParentAt(Vec2 scale) const;
    Affine toScreen() const;
    /// What the node covers, in its own coordinates.
    virtual Rect ownBox() const { return {0, 0, size().width, size().height}; }
    Rect screenBox() const { return toScreen()(ownBox()); }
    bool covers(Vec2 screenPoint) const;
    /// The part of its own box that its picture fills, as far as the picture's pixels reach. A sprite tells it; every
    /// other node, whatever it draws, gives an empty box.
    virtual Rect inkBox() const { return {}; }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether neither this node nor any above it is hidden or scaled to 0.
    bool isOnScreen() const { return isShown() && (!parent_ || parent_->isOnScreen()); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    int opacity() const { return paint_.opacity; }
    void setOpacity(int opacity);
    /// The opacity after the parents that cascade have had their say.
    int shownOpacity() const;
    Color color() const { return paint_.color; }
    void setColor(Color color) { paint_.color = color; }
    /// Whether opacity and tint pass on to the children.
    void setCascading(bool cascading) { cascading_ = cascading; }

    /// Adds this node and its subtree to the list.
    void drawTree(DrawList& list, const Affine& parentPlace, Paint parentPaint) const;

    // Time. Actions and ticks run also on hidden nodes, and wait until the node is on stage.

    void run(Action action);
    /// Runs the action in place of the one that runs under the same key.
    void run(TimeKey key, Action action);
    void stopAction(TimeKey key);
    void stopActions();
    bool hasActions() const;

    /// Calls after each `interval`, several times in a step if need be. Scheduling a scheduled tick only sets its
    /// interval.
    void schedule(TimeKey key, float interval, std::function<void()> tick);
    void scheduleOnce(TimeKey key, float delay, std::function<void()> tick);
    /// Calls once in each step, whatever the time scale.
    void scheduleEveryStep(TimeKey key, std::function<void(float dt)> tick);
    void unschedule(TimeKey key);
    bool isScheduled(TimeKey key) const;

    /// Holds this node's actions and ticks, not its children's.
    void setPaused(bool paused);
    /// Runs this node's actions and ticks also while the engine is paused, for a notice that must come and go whatever
    /// the game is doing. Its children are not included.
    void keepTimeWhilePaused();

    // Touch.

    /// The topmost node of this subtree that claims a touch at a point of the screen.
    Node* touchTarget(Vec2 point) { return touchTarget(point, true); }
    /// Whether a touch here would be this node's and nobody else's. It must change nothing.
    virtual bool claimsTouch(Vec2) const { return false; }
    virtual void onTouch(TouchPhase, const Touch&) {}
    /// Whether this node takes over a moving touch from a node inside it.
    virtual bool stealsTouch(const Touch&) const { return false; }
    /// Whether a touch that begins at this point, while this node is shown, stays with what it began on: no list takes
    /// it over as a drag, and the wheel there scrolls nothing.
    virtual bool holdsTouchStill(Vec2) const { return false; }
    /// Returns whether the wheel was used.
    virtual bool onWheel(float) { return false; }

protected:
    virtual void draw(DrawList&, const Affine&, Paint) const {}
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Whether touches at this point reach the subtree at all.
    virtual bool admitsTouch(Vec2) const { return true; }

    /// The position is that of the lower-left corner; the anchor is then only the point to scale and turn about.
    void placeByCorner() { placedByCorner_ = true; }
    void clipChildren() { clipsChildren_ = true; }
    /// Has `claimsTouch` asked even while the node or a parent is hidden.
    void listenWhileHidden();
    /// Called when the node itself comes back into view: made visible, or scaled up from 0.
    virtual void onShow() {}
    /// Draws this node after every sibling of its z that `peer` picks, so that it lies above them.
    void raiseAbove(const std::function<bool(const Node&)>& peer);

private:
    friend class Director;

    Node& adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> release();
    void enterStage();
    void leaveStage();
    void stopEverything();
    Timeline& timeline();
    bool isShown() const { return visible_ && scale_.x != 0 && scale_.y != 0; }
    Node* touchTarget(Vec2 point, bool parentsShown);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    Paint paint_;
    int z_ = 0;
    bool visible_ = true;
    bool cascading_ = false;
    bool placedByCorner_ = false;
    bool clipsChildren_ = false;
    bool onStage_ = false;
    bool listensWhileHidden_ = false;
    bool holdsHiddenListener_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Timeline> timeline_;  ///< Made when first needed.
    std::string name_;
};

/// Gives a kind of node the setters that chain, so that a panel builds each node in one line.
template <class Self, class Base = Node>
class Chained : public Base {
public:
    using Base::Base;

    Self& at(Vec2 position) { return this->setPosition(position), self(); }
    Self& anchored(Vec2 anchor) { return this->setAnchor(anchor), self(); }
    Self& scaled(float scale) { return this->setScale(scale), self(); }
    Self& scaled(Vec2 scale) { return this->setScale(scale), self(); }
    Self& rotated(float degrees) { return this->setRotation(degrees), self(); }
    Self& tinted(Color color) { return this->setColor(color), self(); }
    Self& faded(int opacity = 0) { return this->setOpacity(opacity), self(); }
    Self& hidden(bool isHidden = true) { return this->setVisible(!isHidden), self(); }
    Self& named(std::string name) { return this->setName(std::move(name)), self(); }
    Self& running(Action action) { return this->run(std::move(action)), self(); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

/// A point that carries other nodes.
class Group final : public Chained<Group> {};

/// A screen-sized holder, placed by its corner but scaled about its centre. It takes no touches.
class Layer : public Chained<Layer> {
public:
    Layer();
};

}  // namespace kestrune
