#pragma once

#include <string_view>

namespace kestrune::bake {

/// How long the whole bars of a MIDI file of one tempo and one metre last, in seconds.
double midiSeconds(std::string_view midi);

}  // namespace kestrune::bake
