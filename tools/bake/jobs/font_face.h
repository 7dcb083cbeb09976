#pragma once

#include <string>
#include <string_view>

namespace kestrune::bake {

/// Face `face` of a font collection, as a font file of its own. A font that is no collection has only face 0.
std::string fontFace(std::string_view file, int face);

}  // namespace kestrune::bake
