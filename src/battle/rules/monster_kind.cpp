/*
 * Looks up a monster kind's traits and derives its names, death sound, spawn height and hit box.
 * `monsterTraits` is the shared way into the table and falls back to `kUnknown`, so the height and
 * the box have values for any kind.
 */
#include "battle/rules/monster_kind.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune::battle {
namespace {

constexpr MonsterTraits kUnknown{0, 160, 1, {}, {45, 65, 70}, {AttackMode::Dash, 1.4f}, "ME14.mp3", ""};
constexpr StageMode kSkyreach = StageMode::dungeon(5);

}  // namespace

const MonsterTraits& monsterTraits(MonsterKind kind) {
    const auto table = allMonsterTraits();
    // The binary search needs the table in rising order of kind. For a missing kind it lands on
    // the next higher one or the end, hence both checks below.
    const auto row = std::ranges::lower_bound(table, kind, {}, &MonsterTraits::kind);
    return row != table.end() && row->kind == kind ? *row : kUnknown;
}

std::string monsterSkeletonName(MonsterKind kind) {
    return fmt::format("MO_{:03}", kind);
}

std::string bossNameKey(MonsterKind kind) {
    // Expects a boss: 1001 gives "boosNameS1" and 501 gives "boosNameA1".
    return isEventBoss(kind) ? fmt::format("boosNameS{}", kind - 1000) : fmt::format("boosNameA{}", kind - 500);
}

const char* classDeathSound(MonsterKind kind) {
    if (isEventMonster(kind)) return "";
    return isBoss(kind) ? "DE08.mp3" : "ME39.mp3";
}

float rollSpawnHeight(MonsterKind kind, const Stage& stage, Chance& chance) {
    constexpr int kScatter = 200;
    const float height = monsterTraits(kind).spawnHeight;
    if (stage.mode != kSkyreach || isBoss(kind)) return height;
    // The scatter only lowers the monster: a roll of 50 puts it 150 below its usual height.
    return height + static_cast<float>(chance.below(kScatter) - kScatter);
}

Rect monsterBox(MonsterKind kind, Vec2 origin, float scale) {
    const MonsterTraits& traits = monsterTraits(kind);
    // Comparing addresses works because `monsterTraits` returns a reference to `kUnknown` itself.
    // That fallback box ignores the scale; for others, a width of 100 at scale 2 becomes 170.
    const float hitScale = &traits == &kUnknown ? 1 : 0.85f * scale;
    return {origin.x - traits.box.left, origin.y, traits.box.width * hitScale, traits.box.height * hitScale};
}

}  // namespace kestrune::battle
