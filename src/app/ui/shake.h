#pragma once

#include "engine/core/geometry.h"
#include "engine/time/action.h"

namespace kestrune {

/// Throws a node to random points near the origin, and puts it back when it ends or is stopped.
class Shake final : public Cloneable<Shake, Tween> {
public:
    static Action actionWithDuration(float seconds, float strength) {
        return actionWithDuration(seconds, strength, strength);
    }
    static Action actionWithDuration(float seconds, float strengthX, float strengthY) {
        return Action::of<Shake>(seconds, Vec2{strengthX, strengthY});
    }

    Shake(float seconds, Vec2 strength) : Cloneable(seconds), strength_(strength) {}

    void interrupt(Node& node) override;

private:
    void begin(Node& node) override;
    void update(Node& node, float progress) override;

    Vec2 strength_;
    Vec2 start_;
};

}  // namespace kestrune
