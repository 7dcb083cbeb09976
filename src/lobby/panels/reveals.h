#pragma once

#include "lobby/panels/result_layer.h"
#include "lobby/rules/fusion.h"
#include "lobby/rules/summon_draw.h"

namespace kestrune::lobby {

// Each opens the layer, plays one outcome on it, and ends with the layer's button.

void revealSummon(ResultLayer& layer, SummonKind kind, const std::vector<Draw>& draws);
/// Two units meet, and a new one stands in their place.
void revealEvolution(ResultLayer& layer, UnitKind kind, int baseId, int materialId, int newId);
/// The unit's new star, or after an awakening its new tier.
void revealRankUp(ResultLayer& layer, UnitKind kind, Fusion fusion, const Unit& unit);

}  // namespace kestrune::lobby
