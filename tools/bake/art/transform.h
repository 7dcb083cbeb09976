#pragma once

#include <cairo.h>

#include <string_view>

namespace kestrune::bake {

/// `matrix` with the SVG transform list `transform` applied inside it.
cairo_matrix_t transformed(cairo_matrix_t matrix, std::string_view transform);

}  // namespace kestrune::bake
