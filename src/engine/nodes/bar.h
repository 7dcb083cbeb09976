#pragma once

#include "engine/scene/node.h"

namespace kestrune {

enum class Fill {
    Rightwards,
    Upwards,
    Clockwise,  ///< From twelve o'clock.
};

/// A share of a picture, anchored at its centre. It starts full.
class Bar final : public Chained<Bar> {
public:
    explicit Bar(std::string_view picture, Fill fill = Fill::Rightwards);

    float percent() const { return percent_; }
    /// Clamped to 0..100; NaN counts as 0.
    void setPercent(float percent);
    Bar& filled(float percent) { return setPercent(percent), *this; }

private:
    void draw(DrawList& list, const Affine& place, Paint paint) const override;
    void drawStraight(DrawList& list, const Affine& place, Paint paint) const;
    void drawClockwise(DrawList& list, const Affine& place, Paint paint) const;

    Picture picture_;
    Fill fill_;
    float percent_ = 100;
};

}  // namespace kestrune
