#pragma once

#include "battle/rules/buffs.h"
#include "profile/ids.h"
#include "profile/stats/knight_stat_block.h"

namespace kestrune::battle {

/// What a hero's shot deals, by the stats and buffs of the moment it hits.
constexpr float heroShotDamage(const KnightStatBlock& knight, const Buffs& buffs, bool critical) {
    const float damage =
        critical ? knight.knight_critDamage + knight.knight_attack * buffs.critDamageP() / 100 : knight.knight_attack;
    return buffs.gb_buffAttack ? damage * (buffs.attackP() + 100) / 100 : damage;
}

/// The number of the picture of a servant's shot: some servants borrow an earlier one's.
constexpr int servantShotNumber(ServantId id) {
    const auto among = [id](int first) { return id >= first && id < first + 9; };
    if (among(61) || among(211)) return id - 60;
    return among(121) || among(181) ? id - 90 : id;
}

}  // namespace kestrune::battle
