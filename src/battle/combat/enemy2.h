#pragma once

#include "battle/rules/damage.h"
#include "battle/rules/monster_stats.h"
#include "battle/rules/status.h"
#include "engine/time/action.h"

namespace kestrune::battle {

class GameScene2;
class MonsterFigure;
struct Drop;

/// One monster of the pool. Its timers run on its figure, and so end with it.
class Enemy2 {
public:
    explicit Enemy2(GameScene2& scene) : gameScene(scene) {}
    Enemy2(const Enemy2&) = delete;

    bool isActive() const { return enemySprite != nullptr; }
    /// In play and not dying.
    bool isTarget() const { return isActive() && !life_.gb_enemyDying; }
    bool isRaging() const { return life_.gb_rageSkill; }
    MonsterKind kind() const { return life_.gi_enemyKind; }
    float hp() const { return life_.gf_enemyHP; }
    /// As they are now, a rage skill included.
    const MonsterStatBlock& stats() const { return life_.stats; }
    /// Of its feet.
    Vec2 screenPosition() const;
    Rect monRect() const;

    // Coming, walking and going: enemy2.cpp

    void launch(MonsterKind kind, bool named, const MonsterStatBlock& stats, Vec2 spawnPosition);
    void update();
    void setPaused(bool paused);
    /// Returns it to the pool, whatever it is doing.
    void enemyDead();

    // Being hit: enemy2_damage.cpp. None of these does anything to a monster that is dying.

    void damage(float amount, bool critical, DamageSource source);
    /// Starts a status, or starts it again. `Knockback` throws the monster back as well.
    void afflict(StatusCode status);
    /// Breaks off whatever it is doing.
    void react(const HitReaction& reaction);

private:
    /// All that a launch begins afresh.
    struct Life {
        MonsterKind gi_enemyKind = 0;
        bool gb_enemyNamed = false;
        MonsterStatBlock calmStats;
        MonsterStatBlock stats;
        Vec2 spawnPosition;  ///< Its y is the line to which every jump returns.
        float gf_enemyHP = 0;
        int gi_breakGauge = 0;  ///< Hits left until it staggers.
        int gi_bossAnger = 0;
        bool gb_dashing = false;
        bool gb_enemyBusy = false;  ///< Attacking or reeling: it neither walks nor starts an attack.
        bool gb_enemyDying = false;
        bool gb_rageSkill = false;  ///< From full anger to the end of the skill.
        bool frenzied = false;      ///< Its skill quickens its skeleton.
    };

    const MonsterTraits& traits() const { return monsterTraits(kind()); }
    /// Points a frame, at normal speed.
    float gf_enemySpeed() const;
    bool gb_slowed() const;
    bool gb_bleeding() const;
    void DashStart();
    void DashEnd();
    void paceSkeleton();
    void actionAnimation();
    void mvAnimation();
    void moveOk() { life_.gb_enemyBusy = false; }
    /// One of the steps above, as part of a sequence.
    Action then(void (Enemy2::*step)());

    // enemy2_attack.cpp
    void collision();
    void shoot(float rest);
    void lunge(Vec2 landing, float rest);
    void swoop(Vec2 target, float rest);
    void tanStart();
    void DuvezadHit();

    // enemy2_damage.cpp
    void wearBreakGauge();
    void showHealth();
    void leave(const Drop& drop);
    void leaveRewards();
    void destroy();

    // enemy2_rage.cpp
    void bossAnger(float amount);
    void BSkill();
    void BSkillEnd();

    GameScene2& gameScene;
    MonsterFigure* enemySprite = nullptr;  ///< Null while it waits in the pool.
    Life life_;
    int gi_moveTick = 0;
};

}  // namespace kestrune::battle
