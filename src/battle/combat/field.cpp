// The monsters and shots on the field, as a whole.

#include "app/sound/sounds.h"
#include "battle/scene/game_scene2.h"
#include "engine/core/log.h"

namespace kestrune::battle {
namespace {

constexpr const char* kBossWarningSound = "PE22.mp3";

}  // namespace

void GameScene2::monster(MonsterKind kind, bool named) {
    // The scroll is taken off so that the monster appears at kSpawnX on the screen however far the
    // field has moved.
    const Vec2 spawnPosition{kSpawnX - flow.gf_bgPosition, rollSpawnHeight(kind, stage, app.chance)};
    // When every place in the pool is taken, the monster is dropped without notice.
    if (Enemy2* enemy = enemyPool.firstFree())
        enemy->launch(kind, named, spawnStats(kind, named, stage), spawnPosition);
}

void GameScene2::BossStart() {
    playEffect(kBossWarningSound);
    weather.warnOfBoss();
}

void GameScene2::updateMonsters() {
    for (Enemy2& enemy : enemyPool.inPlay()) enemy.update();
}

void GameScene2::setMonstersPaused(bool paused) {
    for (Enemy2& enemy : enemyPool.inPlay()) enemy.setPaused(paused);
}

// Goes past destroy, so these monsters leave no rewards and do not count as kills.
void GameScene2::dismissMonsters() {
    for (Enemy2& enemy : enemyPool.inPlay()) {
        logLine("DEAD MON : {}", enemy.kind());
        enemy.enemyDead();
    }
}

void GameScene2::fire(const Shot& shot) {
    // With no free bullet the shot is lost; nothing queues it for later.
    if (Bullet2* bullet = bulletPool.firstFree()) bullet->fire(shot);
}

void GameScene2::updateShots() {
    for (Bullet2& bullet : bulletPool.inPlay()) bullet.update();
}

void GameScene2::resetShots() {
    for (Bullet2& bullet : bulletPool.inPlay()) bullet.reset();
}

}  // namespace kestrune::battle
