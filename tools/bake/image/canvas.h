/*
 * Lets cairo draw straight into a Bitmap's memory, without a copy. The bitmap must outlive the
 * surface or canvas, and its pixels must not be reallocated meanwhile.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "bake/image/bitmap.h"

namespace kestrune::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Shares the pixels of `bitmap`, which are premultiplied.
inline Surface surfaceOf(Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width);
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride),
            cairo_surface_destroy};
}

inline Canvas canvasOn(Bitmap& bitmap) {
    // The canvas holds its own reference to the surface, so the temporary one may go.
    return {cairo_create(surfaceOf(bitmap).get()), cairo_destroy};
}

}  // namespace kestrune::bake
