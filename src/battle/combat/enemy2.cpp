// A monster's coming, walking and going.

#include "battle/combat/enemy2.h"

#include <utility>

#include "battle/panels/monster_figure.h"
#include "battle/rules/monster_walk.h"
#include "battle/scene/game_scene2.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

using namespace act;

constexpr int kStepsPerAttackCheck = 6;
/// Where a monster that has lunged off the left edge comes in again.
constexpr float kReturnX = 1500;

}  // namespace

// The figure's own position is measured on the scrolling field. With gf_bgPosition at -300, a
// figure at x 1000 stands at 700 on the screen.
Vec2 Enemy2::screenPosition() const {
    return enemySprite->position() + Vec2{gameScene.flow.gf_bgPosition, 0};
}

Rect Enemy2::monRect() const {
    return monsterBox(kind(), screenPosition(), stats().gf_monsterScale);
}

void Enemy2::launch(MonsterKind kind, bool named, const MonsterStatBlock& stats, Vec2 spawnPosition) {
    // Replacing the whole Life leaves nothing of the monster that used this place before. The
    // stats go in twice, so that a rage can change one copy and return to the other.
    life_ = {.gi_enemyKind = kind,
             .gb_enemyNamed = named,
             .calmStats = stats,
             .stats = stats,
             .spawnPosition = spawnPosition,
             .gf_enemyHP = stats.gf_monsterHP,
             .gi_breakGauge = stats.gi_monsterBreakHits};
    enemySprite = &gameScene.monsterLayer.add<MonsterFigure>(0, kind, stats).at(spawnPosition);
    if (gameScene.stage.mode.isWeekly()) enemySprite->enemySkeleton.run(forever(sequence(fadeTo(2, 50), fadeIn(2))));
    // Needs life_ and the figure in place, since the idle motion depends on the kind and the
    // speed.
    actionAnimation();
    if (isBoss(kind)) gameScene.bossHud.show(gameScene.texts[bossNameKey(kind)]);
}

void Enemy2::update() {
    if (life_.gb_enemyDying) return;
    const Vec2 at = enemySprite->position();
    if (life_.gb_enemyBusy) {
        // A figure's x is a field position, so the scroll is taken off: at -300 it is set to 1800
        // and shows at 1500.
        if (screenPosition().x < 0) enemySprite->setPosition({kReturnX - gameScene.flow.gf_bgPosition, at.y});
        return;
    }

    // Without the first test each update to the right of kEntryDashX would start another dash
    // timer.
    const bool mayDash = !life_.gb_dashing && !(isRaging() && skipsDashInRage(kind()));
    if (mayDash && screenPosition().x > kEntryDashX) DashStart();
    const float step = walkStep(gf_enemySpeed(), gameScene.flow.gf_gameSpeed, gb_slowed());
    enemySprite->setPosition({at.x - step, at.y});
    if (isBoss(kind())) gameScene.bossHud.showDistance(bossDistance(screenPosition().x));

    gi_moveTick = (gi_moveTick + 1) % kStepsPerAttackCheck;
    if (gi_moveTick == 0) collision();
}

void Enemy2::setPaused(bool paused) {
    enemySprite->setPaused(paused);
    enemySprite->enemySkeleton.setPaused(paused);
}

void Enemy2::enemyDead() {
    // destroy has already hidden the display of a dying boss, so this serves one that is taken off
    // alive.
    if (isTarget() && isBoss(kind())) gameScene.bossHud.hide();
    std::exchange(enemySprite, nullptr)->removeFromParent();
}

float Enemy2::gf_enemySpeed() const {
    return stats().gf_monsterSpeed / kSpeedPerStep * (life_.gb_dashing ? kEntryDashFactor : 1);
}

bool Enemy2::gb_slowed() const {
    return enemySprite->has(StatusCode::Slow);
}

bool Enemy2::gb_bleeding() const {
    return enemySprite->has(StatusCode::Bleed);
}

void Enemy2::DashStart() {
    // The length is worked out before gb_dashing is set, and so from the walking speed. The timer
    // runs on the skeleton because attacks and reactions stop the figure's actions, which would
    // leave the monster dashing for good.
    enemySprite->enemySkeleton.run(sequence(delay(entryDashSeconds(gf_enemySpeed())), then(&Enemy2::DashEnd)));
    life_.gb_dashing = true;
    paceSkeleton();
}

void Enemy2::DashEnd() {
    life_.gb_dashing = false;
    paceSkeleton();
}

void Enemy2::paceSkeleton() {
    // Dash and frenzy share one time scale, so both are asked here and the end of one does not
    // cancel the other.
    enemySprite->enemySkeleton.setTimeScale(life_.gb_dashing || life_.frenzied ? kEntryDashFactor : 1);
}

void Enemy2::actionAnimation() {
    const IdleMotion& idle = traits().idle;
    if (idle.style == IdleMotion::Style::None) return;
    const float seconds = idle.seconds(gf_enemySpeed());
    const Action up = jumpBy(seconds, {}, idle.height);
    const bool hovers = idle.style == IdleMotion::Style::Hover;
    // A hover rises and then dips by the same height; other idle motions repeat the upward jump
    // alone. Both come back to where they began, so the loop does not drift.
    enemySprite->run(forever(hovers ? sequence(up, jumpBy(seconds, {}, -idle.height)) : up));
}

void Enemy2::mvAnimation() {
    enemySprite->enemySkeleton.setAnimation(pose::kMove, Play::Loop);
}

Action Enemy2::then(void (Enemy2::*step)()) {
    return call([this, step] { (this->*step)(); });
}

}  // namespace kestrune::battle
