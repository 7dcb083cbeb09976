#pragma once

#include <string>
#include <vector>

#include "bake/sound/workshop.h"

namespace kestrune::bake {

struct EffectLayer {
    double start = 0;  ///< Seconds.
    double peak = 0;   ///< Decibels, which matter only against the other layers.
    std::string kind;  ///< "notes", or the shape of a synthesized layer.
    Words source;
    int times = 1;
    double interval = 0;  ///< Seconds from one time to the next.
};

struct Effect {
    std::string name;
    double loudness = 0;
    int reverberance = 0;
    std::vector<EffectLayer> layers;
    std::string text;  ///< Its lines, without the comments.
};

struct EffectTable {
    std::string folder;
    std::vector<Effect> effects;
};

/// Reads a file of assets/sounds/, whose form docs/assets.md gives. Throws with the number of the line at fault.
EffectTable parseEffectTable(const std::string& text);

}  // namespace kestrune::bake
