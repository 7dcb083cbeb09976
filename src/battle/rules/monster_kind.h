#pragma once

#include <span>
#include <string>

#include "battle/rules/stage.h"
#include "engine/core/chance.h"
#include "engine/core/geometry.h"

namespace kestrune::battle {

/// 1..88 and 101..111 are ordinary (51..88 fly), 403 and 405 event monsters, 501..536 bosses, 1001..1008 event bosses.
using MonsterKind = int;

constexpr bool isFlyer(MonsterKind kind) {
    return kind >= 51 && kind <= 99;
}

constexpr bool isEventMonster(MonsterKind kind) {
    return kind == 403 || kind == 405;
}

/// True for event bosses too.
constexpr bool isBoss(MonsterKind kind) {
    return kind >= 500;
}

constexpr bool isEventBoss(MonsterKind kind) {
    return kind > 1000;
}

/// The endless motion of a monster that is not attacking: jumps in place.
struct IdleMotion {
    enum class Style {
        None,
        Hop,    ///< one jump after another
        Hover,  ///< a jump up, then one as far down
    };

    Style style = Style::None;
    float height = 0;
    float pace = 0;  ///< a hop's seconds; for a hover, what the walk step is divided by

    /// The duration of one jump; `walkStep` is in points a frame.
    constexpr float seconds(float walkStep) const { return style == Style::Hover ? walkStep / pace : pace; }
};

/// A hit box before scaling. It starts `left` of the monster's origin, however large the monster is.
struct HitBox {
    float left;
    float width;
    float height;
};

enum class AttackMode { Ranged, Dash, HighJump, LowJump, Swoop };

struct MonsterAttack {
    AttackMode mode;
    float lunge = 0;       ///< how far a melee attack carries the monster, in attack ranges
    int shot = 0;          ///< the number of its monster shot; 0 when it fires none
    float shotHeight = 0;  ///< the shot starts at y = this × (bottom of the hit box + bar height)
    float shotScale = 0;
    float namedShotScale = 0;

    /// The height of the lunge's arc; 0 when it goes straight.
    constexpr float jumpHeight() const {
        return mode == AttackMode::HighJump ? 160 : mode == AttackMode::LowJump ? 120 : 0;
    }
};

/// How one kind looks, moves, attacks and sounds. Its numbers are in monster_stats.h.
struct MonsterTraits {
    MonsterKind kind;
    float spawnHeight;
    float loadScale;  ///< of its skeleton
    IdleMotion idle;
    HitBox box;
    MonsterAttack attack;
    const char* attackSound;
    const char* deathSound;  ///< empty for a kind without a voice of its own
    int rageSkill = 0;       ///< 1..15, or 0 for none
};

/// Every kind, in rising order.
std::span<const MonsterTraits> allMonsterTraits();

/// The row of a kind; an unknown kind gets a small dasher.
const MonsterTraits& monsterTraits(MonsterKind kind);

/// The base name of the kind's skeleton files, such as "MO_007".
std::string monsterSkeletonName(MonsterKind kind);

/// The key of a boss's name among the battle's texts.
std::string bossNameKey(MonsterKind kind);

/// The sound that follows the kind's own death sound; empty for event monsters.
const char* classDeathSound(MonsterKind kind);

/// The screen x at which monsters appear.
inline constexpr float kSpawnX = 1415;

/// The y at which a monster appears and to which it always returns; in Skyreach all but the bosses are scattered.
float rollSpawnHeight(MonsterKind kind, const Stage& stage, Chance& chance);

/// The hit box of a monster whose feet are at `origin` and whose skeleton has the node scale `scale`.
Rect monsterBox(MonsterKind kind, Vec2 origin, float scale);

}  // namespace kestrune::battle
