#pragma once

#include <optional>
#include <vector>

#include "battle/rules/monster_kind.h"
#include "battle/rules/stage.h"
#include "engine/core/chance.h"

namespace kestrune::battle {

struct Spawn {
    MonsterKind kind = 0;
    bool named = false;

    bool operator==(const Spawn&) const = default;
};

/// The kinds that the floor's ordinary spawns are drawn from; empty when there is no such floor.
std::vector<MonsterKind> waveCandidates(const Stage& stage);

/// What spawn `number` (1..`waveSize`) of the floor brings. Training has neither named monsters nor bosses.
std::optional<Spawn> rollSpawn(const Stage& stage, int number, Chance& chance);

}  // namespace kestrune::battle
