#pragma once

#include "engine/scene/node.h"

namespace kestrune {

enum class Axis { Horizontal, Vertical };

/// A window, anchored at its lower-left corner, on content that is dragged along one axis and glides on. It starts at
/// the top or the left, and turns a drag that began on a button inside it into scrolling.
class ScrollView final : public Chained<ScrollView> {
public:
    ScrollView(Axis axis, Size view, Size content);

    /// The parent of what scrolls.
    Node& content() { return content_; }
    /// Also goes back to the start.
    void setContentSize(Size content);

    /// How far the view is from the start, in points.
    float offset() const;
    void scrollTo(float offset);
    /// Brings a node of the content to the middle of the view, as far as the ends allow.
    void reveal(const Node& node);
    /// The same, but a glide goes on, so that putting the content back undoes it.
    void peekAt(const Node& node);

    bool isEnabled() const { return enabled_; }
    /// Disabling it disables what is inside.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool claimsTouch(Vec2) const override { return true; }
    bool stealsTouch(const Touch& touch) const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;
    bool onWheel(float notches) override;

private:
    bool admitsTouch(Vec2 point) const override { return enabled_ && covers(point); }
    /// The part of a shift that goes towards the start of the content.
    float towardsStart(Vec2 shift) const { return axis_ == Axis::Horizontal ? shift.x : -shift.y; }
    void place(float offset);
    void glide();

    Node& content_;
    Axis axis_;
    float speed_ = 0;    ///< Points a step.
    float dragged_ = 0;  ///< Since the last step.
    bool held_ = false;
    bool enabled_ = true;
};

}  // namespace kestrune
