#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace kestrune::battle {

/// Monster shots are numbered 1..28; their `BulletKind` is the number plus `kMonsterShotBase`.
inline constexpr int kMonsterShotCount = 28;
inline constexpr int kMonsterShotBase = 10000;
/// The rotation at which every monster shot starts.
inline constexpr float kMonsterShotRotation = 30;

/// How a monster's shot flies: straight, or lobbed in one jump while it turns.
struct MonsterShot {
    float boxSide;   ///< of its square hit box, before the shot's scale
    Vec2 overshoot;  ///< its end point, from where the hero stood
    float seconds;
    float jumpHeight = 0;
    float endRotation = kMonsterShotRotation;
    float turnSeconds = 0;

    constexpr bool isLobbed() const { return jumpHeight > 0; }
};

/// The row of shot 1..28; any other number gets the nearest row.
const MonsterShot& monsterShot(int number);

std::string monsterShotPicture(int number);

}  // namespace kestrune::battle
