#pragma once

#include "engine/scene/node.h"

namespace kestrune::lobby {

enum class Popup { In, Out };

// Each takes over from the one that is still running on the layer.

/// Slides a layer up from below the screen, or back down. It is open while it is visible.
void LayerInOutUpDownCallback(Node& layer, Popup mode);
/// Scales a popup in from nothing, or back to nothing.
void LayerInOutCallback(Node& layer, Popup mode);

inline bool isScaledIn(const Node& layer) {
    return layer.scale().x >= 1;
}

}  // namespace kestrune::lobby
