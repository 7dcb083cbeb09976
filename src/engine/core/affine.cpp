/*
 * Builds placements from position, angle and scale, and maps boxes and points through them.
 */
#include "engine/core/affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {

Affine Affine::placing(Vec2 at, float degrees, Vec2 scale) {
    // Skips the trigonometry, so an unturned placement has exact zeros off the diagonal.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, at};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // At 90 degrees the x axis becomes about (0, -1), which is clockwise with y up.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, at};
}

Rect Affine::operator()(const Rect& box) const {
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    // A 4 by 2 box turned by 90 degrees gets a 2 by 4 box.
    return Rect::around((*this)(box.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Vec2> Affine::undo(Vec2 point) const {
    if (isFlat()) return std::nullopt;
    const Vec2 offset = point - origin;
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / determinant(),
                (offset.y * xAxis.x - offset.x * xAxis.y) / determinant()};
}

}  // namespace kestrune
