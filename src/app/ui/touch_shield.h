#pragma once

#include "engine/scene/node.h"

namespace kestrune {

/// Swallows every touch that reaches it, which makes modal what is added after it.
class TouchShield final : public Node {
public:
    bool claimsTouch(Vec2) const override { return true; }
};

}  // namespace kestrune
