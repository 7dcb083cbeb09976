#pragma once

#include <array>

#include "battle/rules/monster_stats.h"
#include "battle/rules/rage.h"
#include "battle/rules/status.h"
#include "engine/nodes/bar.h"
#include "engine/nodes/skeleton.h"
#include "engine/nodes/sprite.h"

namespace kestrune::battle {

/// What is seen of one monster: its skeleton, gauges and status icons. Its position is that of the monster's feet.
/// Every spawn gets a new one, so nothing of the last monster is left on it.
class MonsterFigure final : public Chained<MonsterFigure> {
public:
    MonsterFigure(MonsterKind kind, const MonsterStatBlock& stats);

    Skeleton& enemySkeleton;

    // The gauges appear with the first hit.
    void showHealth(float percent) { hpBar_.show(percent); }
    void showBreakGauge(float percent) { breakBar_.show(percent); }
    /// Empties the break gauge, and fills it again a moment later.
    void refillBreakGauge();

    bool has(StatusCode status) const { return icon(status).isVisible(); }
    /// Shows the icon for the status's time, counted from now, and calls `tick` as often as the status hurts.
    void startStatus(StatusCode status, const std::function<void()>& tick);
    void endStatus(StatusCode status);

    void BSkillEff();
    void showRage(RageLook look, bool on);
    /// Stops all that it was doing or was about to do, and plays its death.
    void collapse();

private:
    /// A bar, and a lighter one behind it that follows slowly.
    struct Gauge {
        Group& root;
        Bar& trail;
        Bar& bar;

        void show(float percent);
    };

    Gauge gauge(const char* barPicture, const char* trailPicture, float y, float barThickness);
    Sprite& icon(StatusCode status) const { return *statusIcon[statusIndex(status)]; }

    float gf_barHeight;
    float calmScale_;
    Gauge breakBar_;
    Gauge hpBar_;
    std::array<Sprite*, kStatuses.size()> statusIcon{};
    std::array<StatusCode, kStatuses.size()> gi_statusSlot{};  ///< What each place in the row of icons shows.
};

}  // namespace kestrune::battle
