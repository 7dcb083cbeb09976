#pragma once

#include "bake/art/definitions.h"
#include "bake/art/drawings.h"

namespace kestrune::bake {

/// Finds the bones of a <skeleton> and cuts its drawing into parts wherever the bone changes.
Skeleton cutSkeleton(const Element& skeleton, const Definitions& definitions);

/// The whole of a <skeleton> at rest, as plain SVG.
Element restingFigure(const Element& skeleton);

}  // namespace kestrune::bake
