#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace kestrune {

/// Swallows every touch that reaches it, which makes modal what is added after it. Given a band of the screen, it
/// swallows only the touches inside it, for a layer that dims that band and leaves the rest of the screen in play.
class TouchShield final : public Node {
public:
    TouchShield() = default;
    explicit TouchShield(Rect band) : band_(band) {}

    bool claimsTouch(Vec2 point) const override { return !band_ || band_->contains(point); }

private:
    std::optional<Rect> band_;
};

}  // namespace kestrune
