#pragma once

#include "battle/rules/monster_kind.h"
#include "battle/rules/stage.h"

namespace kestrune::battle {

/// The numbers of one monster. Chances are in per cent.
struct MonsterStatBlock {
    float gf_monsterHP = 0;
    float gf_monsterAttack = 0;
    float gf_monsterSpeed = 0;  ///< in fiftieths of a point a frame
    float gf_monsterCritChance = 0;
    float gf_monsterCritAttack = 0;
    float gf_monsterEvasion = 0;
    float gf_monsterBlock = 0;
    float gf_monsterDefence = 0;
    float gf_monsterRange = 0;
    int gi_monsterGold = 0;
    int gi_monsterHonor = 0;
    float gf_monsterBarHeight = 0;
    float gf_monsterExp = 0;
    float gf_monsterAttackInterval = 0;  ///< seconds of rest after an attack
    float gf_monsterScale = 0;           ///< the node scale of its skeleton
    int gi_monsterBreakHits = 0;         ///< hits until it staggers

    bool operator==(const MonsterStatBlock&) const = default;
};

/// An ordinary monster, an event monster or a boss at `level`; all zero for an unknown kind.
MonsterStatBlock loadMonsterData(MonsterKind kind, int level, const Stage& stage);

/// The named (elite) form of an ordinary kind; all zero for any other kind.
MonsterStatBlock loadNAMEDMonsterData(MonsterKind kind, int level, const Stage& stage);

/// The stats of a spawn on the stage's floor: the level rule, then the loader that fits.
MonsterStatBlock spawnStats(MonsterKind kind, bool named, const Stage& stage);

}  // namespace kestrune::battle
