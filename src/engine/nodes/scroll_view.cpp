/*
 * Scrolls a content node behind a clipped window. The offset isn't stored but read back from the
 * content's position, and place() is the one spot that changes it, within the ends. Drags and the
 * wheel move the content directly, while glide() runs every step to measure the speed of a drag
 * and to let it run out afterwards.
 */
#include "engine/nodes/scroll_view.h"

#include <cmath>
#include <utility>

namespace kestrune {
namespace {

enum class Tick { Glide };

constexpr float kDragThreshold = 8;
constexpr float kFriction = 0.92f;
constexpr float kRestingSpeed = 0.2f;
constexpr float kPointsPerNotch = 70;

}  // namespace

ScrollView::ScrollView(Axis axis, Size view, Size content) : content_(add<Group>(0)), axis_(axis) {
    // The size must be set before the content's, which is measured against it.
    setSize(view);
    clipChildren();
    setContentSize(content);
    scheduleEveryStep(Tick::Glide, [this](float) { glide(); });
}

void ScrollView::setContentSize(Size content) {
    // Content is never smaller than the view, so the spare room in place() can't be negative, as
    // std::clamp needs.
    content_.setSize({std::max(content.width, size().width), std::max(content.height, size().height)});
    scrollTo(0);
}

float ScrollView::offset() const {
    // The origin is at the lower left, so a view 300 high on content 1000 high starts with the
    // content at -700; at -600 the offset is 100.
    const Vec2 start{0, size().height - content_.size().height};
    return -towardsStart(content_.position() - start);
}

void ScrollView::scrollTo(float offset) {
    speed_ = 0;
    place(offset);
}

void ScrollView::reveal(const Node& node) {
    speed_ = 0;
    peekAt(node);
}

void ScrollView::peekAt(const Node& node) {
    const auto centre = toScreen().undo(node.screenBox().centre());
    // A node centred 100 points below the middle of a vertical view adds 100 to the offset.
    if (centre) place(offset() + towardsStart(*centre - size().centre()));
}

bool ScrollView::stealsTouch(const Touch& touch) const {
    return enabled_ && std::abs(towardsStart(touch.at - touch.start)) > kDragThreshold;
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch) {
    held_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (phase == TouchPhase::Began) speed_ = 0;
    if (phase != TouchPhase::Moved) return;
    const float shift = -towardsStart(touch.at - touch.previous);
    dragged_ += shift;
    place(offset() + shift);
}

bool ScrollView::onWheel(float notches) {
    scrollTo(offset() - notches * kPointsPerNotch);
    return true;
}

void ScrollView::place(float offset) {
    const Size spare{content_.size().width - size().width, content_.size().height - size().height};
    content_.setPosition(axis_ == Axis::Horizontal ? Vec2{-std::clamp(offset, 0.f, spare.width), -spare.height}
                                                   : Vec2{0, std::clamp(offset, 0.f, spare.height) - spare.height});
}

void ScrollView::glide() {
    const float dragged = std::exchange(dragged_, 0);
    if (held_ || dragged != 0) {
        // Averaging smooths the speed, and a finger that rests before letting go halves it every
        // step, so little glide is left. A nonzero dragged_ also counts the last moves of a finger
        // already lifted.
        speed_ = (speed_ + dragged) / 2;
    } else if (std::abs(speed_) > kRestingSpeed) {
        speed_ *= kFriction;
        place(offset() + speed_);
    }
}

}  // namespace kestrune
