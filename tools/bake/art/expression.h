#pragma once

#include "bake/art/value.h"

namespace kestrune::bake {

/// `text` with each {expression} replaced by its value.
std::string interpolate(std::string_view text, const Scope& scope);

}  // namespace kestrune::bake
