#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace kestrune {

/// A placement in the plane: where the unit vectors and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `at`.
    static Affine placing(Vec2 at, float degrees, Vec2 scale);

    constexpr Vec2 direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// The upright box around the image of `box`.
    Rect operator()(const Rect& box) const;
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Whether everything is scaled to a line or a point.
    constexpr bool isFlat() const { return determinant() == 0; }
    /// The point that lands on `point`; none when flat.
    std::optional<Vec2> undo(Vec2 point) const;
};

}  // namespace kestrune
