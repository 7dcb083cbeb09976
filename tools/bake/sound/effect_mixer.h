#pragma once

#include "bake/sound/effect_table.h"
#include "bake/sound/wave.h"

namespace kestrune::bake {

/// Makes an effect's layers and mixes them into one levelled channel.
Wave mixEffect(const Workshop& shop, const Effect& effect);

}  // namespace kestrune::bake
