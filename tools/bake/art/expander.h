#pragma once

#include "bake/art/element.h"
#include "bake/art/source.h"

namespace kestrune::bake {

/// The root of the last of `sources`, with every template, loop, condition and expression carried out.
Element expand(const Sources& sources);

}  // namespace kestrune::bake
