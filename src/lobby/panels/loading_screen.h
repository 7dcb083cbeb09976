#pragma once

#include "app/ui/ui.h"
#include "engine/core/chance.h"

namespace kestrune::lobby {

/// A hero with something to say, and a tip, both by chance.
Layer& addLoadingScreen(Ui ui, Chance& chance);

}  // namespace kestrune::lobby
