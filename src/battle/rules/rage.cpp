/*
 * Holds what the fifteen rage skills of the bosses do and applies them to a boss's stats and hit
 * points. A skill is looked up by number, and row 0 is a blank one for numbers out of range. Stats
 * grow by a percentage, while chances are doubled and then raised by points.
 */
#include "battle/rules/rage.h"

#include <algorithm>
#include <array>

namespace kestrune::battle {
namespace {

constexpr const char* kRoar = "PE27.mp3";

// clang-format off
constexpr std::array<RageSkill, kRageSkillCount + 1> kRageSkills{{
    {},
    /*  1 */ {.speed = 50, .attack = 30, .look = RageLook::Frenzied},
    /*  2 */ {.critChance = 50, .heal = 15},
    /*  3 */ {.defence = 800, .heal = 15},
    /*  4 */ {.evasion = 30, .strikes = true, .sound = kRoar},
    /*  5 */ {.strikes = true, .look = RageLook::Ghostly, .sound = kRoar},
    /*  6 */ {.speed = 50, .range = 20, .evasion = 30, .sound = kRoar},
    /*  7 */ {.defence = 800, .range = 20, .heal = 20, .look = RageLook::Giant, .sound = kRoar},
    /*  8 */ {.speed = 50, .attack = 30, .strikes = true, .cleanses = true, .sound = kRoar},
    /*  9 */ {.defence = 1200, .block = 50, .heal = 15, .cleanses = true},
    /* 10 */ {.speed = 50, .evasion = 30, .heal = 15, .look = RageLook::Ghostly},
    /* 11 */ {.critChance = 50, .heal = 15, .strikes = true, .cleanses = true, .sound = kRoar},
    /* 12 */ {.speed = 50, .heal = 15, .look = RageLook::Ghostly},
    /* 13 */ {.range = 20, .block = 50, .strikes = true, .sound = kRoar},
    /* 14 */ {.attack = 30, .range = 20, .strikes = true, .sound = kRoar},
    /* 15 */ {.speed = 50, .defence = 1500, .range = 20},
}};
// clang-format on

void raiseStat(float& stat, float percent) {
    // A speed of 200 raised by 50 becomes 200 + 200 / 100 * 50 = 300. A gain of 0 changes nothing,
    // so no test is needed here.
    stat += stat / 100 * percent;
}

// The test keeps the doubling away from skills that leave this chance alone. A chance of 10 with
// 50 points becomes 10 + 10 + 50 = 70.
void raiseChance(float& chance, float points) {
    if (points > 0) chance += chance + points;
}

}  // namespace

const RageSkill& rageSkill(int number) {
    return kRageSkills[number >= 1 && number <= kRageSkillCount ? number : 0];
}

// Works on a copy, so the caller's calm stats stay as they were. Passing in stats that are already
// enraged would stack the gains.
MonsterStatBlock enraged(MonsterStatBlock stats, const RageSkill& skill) {
    raiseStat(stats.gf_monsterSpeed, skill.speed);
    raiseStat(stats.gf_monsterAttack, skill.attack);
    raiseStat(stats.gf_monsterDefence, skill.defence);
    raiseStat(stats.gf_monsterRange, skill.range);
    raiseChance(stats.gf_monsterCritChance, skill.critChance);
    raiseChance(stats.gf_monsterEvasion, skill.evasion);
    raiseChance(stats.gf_monsterBlock, skill.block);
    return stats;
}

float hpAfterRageHeal(float hp, float hpMax, const RageSkill& skill) {
    // With a maximum of 2000, a heal of 15 gives 300, but a boss at 1900 stops at 2000.
    return std::min(hpMax, hp + hpMax / 100 * skill.heal);
}

bool skipsDashInRage(MonsterKind kind) {
    return rageSkill(monsterTraits(kind).rageSkill).speed > 0;
}

}  // namespace kestrune::battle
