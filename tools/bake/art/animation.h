#pragma once

#include "bake/art/drawings.h"
#include "bake/art/element.h"

namespace kestrune::bake {

/// Reads an <animation> for `bones`, with its offsets enlarged by `scale`.
Animation readAnimation(const Element& element, const std::vector<Bone>& bones, double scale);

/// The value of a track at `time`, from 0 to 1.
double valueAt(const Track& track, double time);

}  // namespace kestrune::bake
