/*
 * Builds and animates what is seen of one monster. Gauges and status icons are created hidden at
 * the start and shown when needed. The status icons double as state: a visible icon means that the
 * status is on, and the actions running on it are the status's clock and its ticks. Stopping those
 * actions therefore stops the status itself, which renewal, ending and death rely on.
 */
#include "battle/panels/monster_figure.h"

#include <algorithm>

#include "app/ui/motions.h"
#include "battle/panels/actors.h"

namespace kestrune::battle {
namespace {

using namespace act;

constexpr int kBodyZ = 2;
constexpr int kMarksZ = 3;
constexpr float kGaugeScale = 0.7f;

}  // namespace

// The gauges read gf_barHeight while they are built, so it must stay declared before them. The
// health bar sits 10 above the break bar.
MonsterFigure::MonsterFigure(MonsterKind kind, const MonsterStatBlock& stats)
    : enemySkeleton(add<Skeleton>(kBodyZ, monsterSkeletonName(kind), monsterTraits(kind).loadScale)),
      gf_barHeight(stats.gf_monsterBarHeight),
      calmScale_(stats.gf_monsterScale),
      breakBar_(gauge("Play_BulletGauge23.png", "Play_BulletGauge22_W.png", gf_barHeight, 1)),
      hpBar_(gauge("Common_EnergyHP.png", "Common_EnergyHPLight.png", gf_barHeight + 10, kGaugeScale)) {
    enemySkeleton.scaled(calmScale_).playing(pose::kMove);
    for (const StatusRule& status : kStatuses) {
        statusIcon[statusIndex(status.code)] = &add<Sprite>(kMarksZ, status.icon).hidden();
    }
}

MonsterFigure::Gauge MonsterFigure::gauge(const char* barPicture, const char* trailPicture, float y,
                                          float barThickness) {
    Group& root = add<Group>(kMarksZ).at({0, y}).hidden();
    root.add<Sprite>(0, "Common_EnergyHPBar.png").scaled(kGaugeScale);
    const Vec2 scale{kGaugeScale, barThickness};
    // Braces evaluate from left to right, so the trail is added first and the bar, at the same z,
    // covers it.
    return {root, root.add<Bar>(0, trailPicture).scaled(scale), root.add<Bar>(0, barPicture).scaled(scale)};
}

// On a fall from 80 to 50 the bar jumps to 50, and the trail slides there in half a second. A hit
// during the slide stops it and sends the trail on from where it is.
void MonsterFigure::Gauge::show(float percent) {
    root.show();
    bar.stopActions();
    bar.setPercent(percent);
    trail.stopActions();
    trail.run(fillTo(0.5f, percent));
}

void MonsterFigure::refillBreakGauge() {
    breakBar_.root.show();
    for (Bar* bar : {&breakBar_.bar, &breakBar_.trail}) {
        // A trail still sliding from the last hit would otherwise pull against the refill.
        bar->stopActions();
        bar->filled(0).run(sequence(delay(1), fillTo(0.5f, 100)));
    }
}

void MonsterFigure::startStatus(StatusCode status, const std::function<void()>& tick) {
    Sprite& mark = icon(status);
    // A status that is already on keeps its place in the row and merely has its time renewed
    // below. A new one takes the first free place, so a gap is filled before the row grows.
    if (!has(status)) {
        // There are as many places as statuses, and each takes only one.
        const auto slot = std::ranges::find(gi_statusSlot, StatusCode::None);
        *slot = status;
        mark.at(statusSlotPosition(static_cast<int>(slot - gi_statusSlot.begin()), gf_barHeight)).show();
    }
    const StatusRule& rule = statusRule(status);
    // Drops the old clock and ticks; else a renewed status would end at its old time and hurt
    // twice as often.
    mark.stopActions();
    if (rule.tickSeconds > 0) mark.run(forever(after(rule.tickSeconds, tick)));
    mark.run(after(rule.seconds, [this, status] { endStatus(status); }));
}

void MonsterFigure::endStatus(StatusCode status) {
    icon(status).hidden().stopActions();
    std::ranges::replace(gi_statusSlot, status, StatusCode::None);
}

void MonsterFigure::BSkillEff() {
    const auto pictures = frameNames("Play_BossRage_Effect", 1, 7);
    Sprite& flare = add<Sprite>(kMarksZ, pictures.front()).at({0, gf_barHeight / 2}).scaled(2.5f);
    flare.run(sequence(frames(0.1f, pictures), removeSelf()));
}

void MonsterFigure::showRage(RageLook look, bool on) {
    switch (look) {
        case RageLook::Unchanged: return;
        case RageLook::Frenzied: return enemySkeleton.run(on ? tintTo(0.3f, {255, 150, 150}) : tintTo(0.2f, kWhite));
        case RageLook::Ghostly: return enemySkeleton.run(on ? fadeTo(0.5f, 10) : fadeIn(0.5f));
        // Scales from the calm size, not the present one, so repeated calls do not add up: 0.8
        // grows to 1.2 and returns to 0.8.
        case RageLook::Giant: return enemySkeleton.run(scaleTo(1, calmScale_ * (on ? 1.5f : 1)));
    }
}

void MonsterFigure::collapse() {
    stopActions();
    // Without this a dead monster would go on taking ticks from its statuses.
    for (Sprite* mark : statusIcon) mark->stopActions();
    hpBar_.root.hide();
    breakBar_.root.hide();
    enemySkeleton.stopActions();
    // Rage may have left the skeleton nearly invisible, so it is made opaque for the fall.
    enemySkeleton.faded(kOpaque).playing(pose::kFall, Play::Once);
}

}  // namespace kestrune::battle
