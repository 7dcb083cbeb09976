#pragma once

#include "engine/scene/cover.h"

namespace kestrune {

/// Darkens the screen except for its holes, and lets touches through only there; it keeps the back key. The tutorials
/// point with it.
class Dimmed final : public Chained<Dimmed, Cover> {
public:
    /// Above every popup, and below the pointing hand.
    static constexpr int kZ = 19;

    explicit Dimmed(Size size = kScreen);

    /// Holes are in screen points, and may overlap.
    void addStencilRect(const Rect& hole) { _stencilRects.push_back(hole); }
    void clearStencilRects() { _stencilRects.clear(); }
    const std::vector<Rect>& stencilRects() const { return _stencilRects; }
    bool isAvailableTouch(Vec2 point) const;

    /// Whether a touch at this point that would reach `target` reaches the control that the holes are for.
    using Control = std::function<bool(const Node& target, Vec2 point)>;
    /// Opens the holes to one control alone, which a lesson teaches: a touch in a hole that would reach anything else
    /// ends here, and a touch that begins in a hole is not taken over as a drag, so no list beneath slides the control
    /// out of its hole. Without a control, whatever lies beneath a hole answers there, and may scroll.
    void keepHolesFor(Control control) { _control = std::move(control); }
    /// For the button that sends this.
    void keepHolesFor(Command command);

    bool claimsTouch(Vec2 point) const override;
    bool holdsTouchStill(Vec2 point) const override { return _control && isInHole(point); }
    void onTouch(TouchPhase phase, const Touch& touch) override;

    /// For what is shown above the darkness, and fades with it.
    Node& _contentNode;
    /// Hears of each touch that begins outside the holes.
    std::function<void(Dimmed&, Vec2)> _onDimmedTouchCallback;

private:
    void draw(DrawList& list, const Affine& place, Paint paint) const override;
    bool isInHole(Vec2 point) const;

    std::vector<Rect> _stencilRects;
    Control _control;
};

}  // namespace kestrune
