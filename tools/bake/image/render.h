#pragma once

#include "bake/art/drawings.h"
#include "bake/image/bitmap.h"

namespace kestrune::bake {

/// Points, with y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct RenderedPart {
    int bone = 0;
    Box box;  ///< In the skeleton's coordinates.
    Bitmap bitmap;
};

// Both give premultiplied pixels, `density` of them to the point.

Bitmap renderPicture(const Picture& picture, double density);

/// The parts that draw something, each trimmed to its ink.
std::vector<RenderedPart> renderParts(const Skeleton& skeleton, double density);

}  // namespace kestrune::bake
