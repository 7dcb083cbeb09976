#pragma once

#include "bake/sound/wave.h"
#include "bake/sound/workshop.h"

namespace kestrune::bake {

struct Performance {
    Wave wave;              ///< In stereo and without reverberation; the last notes ring out.
    double writtenSeconds;  ///< The length of its bars.
};

/// Plays a tune in ABC notation on General MIDI instruments. Throws at any fault in it, such as a bar that does not
/// add up.
Performance perform(const Workshop& shop, std::string_view abc);

}  // namespace kestrune::bake
