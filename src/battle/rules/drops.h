#pragma once

#include <optional>
#include <vector>

#include "battle/rules/loot.h"
#include "battle/rules/monster_kind.h"
#include "battle/rules/stage.h"
#include "engine/core/chance.h"

namespace kestrune::battle {

struct Drop {
    LootCode code;
    int amount = 1;
    float height = 60;  ///< where it appears, above the monster's feet

    bool operator==(const Drop&) const = default;
};

/// Honor and the dungeons' treasures appear below the monster.
constexpr Drop lowDrop(LootCode code, int amount) {
    return {code, amount, -40};
}

/// What the drops need to know of a fallen monster.
struct Fallen {
    MonsterKind kind = 0;
    bool named = false;
    int gold = 0;
    int honor = 0;
};

/// The battle item that one hit knocks loose, if any; `progress` is "DB_Stage". Training draws no number.
std::optional<Drop> rollHitDrop(const Stage& stage, int progress, Chance& chance);

/// Everything that a death leaves, in order, the honor of bosses and named monsters included.
std::vector<Drop> rollDeathDrops(const Stage& stage, const Fallen& monster, Chance& chance);

/// Only kills in the adventure are worth experience.
constexpr bool givesExperience(const Stage& stage) {
    return stage.mode.isAdventure();
}

}  // namespace kestrune::battle
