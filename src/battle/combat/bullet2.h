#pragma once

#include <string>

#include "battle/rules/monster_shots.h"
#include "engine/nodes/sprite.h"

namespace kestrune::battle {

class Enemy2;
class GameScene2;

/// Who fired a shot. The monsters' shots follow these: see `monsterBullet`.
enum class BulletKind { Goddess = 1, Hero = 3, Servant = 10 };

constexpr BulletKind monsterBullet(int number) {
    return static_cast<BulletKind>(kMonsterShotBase + number);
}

struct Shot {
    BulletKind kind = BulletKind::Hero;
    /// The hero's and the servant's shots ignore it: theirs is settled when they hit.
    float damage = 0;
    Vec2 start;
    /// An ally's velocity in points a frame; for a monster's shot, where the hero stood.
    Vec2 motion;
    float rotation = 0;
    float scale = 1;
    bool critical = false;
};

/// One shot of the pool, an ally's or a monster's.
class Bullet2 {
public:
    explicit Bullet2(GameScene2& scene);
    Bullet2(const Bullet2&) = delete;

    bool isActive() const { return bulletSprite.isVisible(); }
    void fire(const Shot& shot);
    void update();
    void reset();

private:
    bool isMonsterShot() const { return gi_monsterShot() > 0; }
    int gi_monsterShot() const { return static_cast<int>(shot_.kind) - kMonsterShotBase; }
    std::string picture() const;
    float rightLimit() const;
    bool touches(const Enemy2& monster, Rect box, float reach) const;
    void hitFirstMonster();
    void hitEveryMonster();
    void hitHero();

    GameScene2& gameScene;
    Sprite& bulletSprite;
    Shot shot_;
    int gi_hitTick = 0;
};

}  // namespace kestrune::battle
