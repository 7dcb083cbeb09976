#pragma once

#include <memory>

#include "engine/core/geometry.h"

namespace kestrune {

class Texture;

/// A frame of a sheet or a whole image file. It keeps its texture alive, whatever the caches drop.
struct Picture {
    std::shared_ptr<Texture> texture;  ///< Null for a picture that is blank or missing.
    Size size;                         ///< In points.
    Rect box;                          ///< The part of `size` that has pixels, from the bottom left.
    Rect uv;                           ///< Where `box` lies in the texture, as fractions from its top left.

    /// The texture coordinates of a point of the picture.
    Vec2 uvAt(Vec2 point) const {
        return {uv.x + (point.x - box.x) / box.width * uv.width, uv.y + (box.top() - point.y) / box.height * uv.height};
    }
};

}  // namespace kestrune
