#pragma once

#include "app/ui/ui.h"

namespace kestrune::lobby {

/// Builds the castle among its drifting clouds, and returns the little figure that walks there.
Skeleton& initBg(Ui ui);

}  // namespace kestrune::lobby
