#pragma once

#include "bake/sound/wave.h"
#include "bake/sound/workshop.h"

namespace kestrune::bake {

/// One channel of what the effects, beginning with a `synth`, make.
Wave synthesize(const Workshop& shop, const Words& effects);
/// `wave` in a room that rings on for `reverberance` (0 to 100).
Wave reverberate(const Workshop& shop, Wave wave, int reverberance);

void saveAsWav(const Workshop& shop, const Wave& wave, const std::filesystem::path& file);
void saveAsVorbis(const Workshop& shop, const Wave& wave, const std::filesystem::path& file);

}  // namespace kestrune::bake
