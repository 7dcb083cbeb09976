#pragma once

#include <vector>

#include "engine/core/affine.h"

namespace kestrune {

struct Animation;
struct SkeletonData;

/// Where a bone is in its skeleton, and how opaque, with all its parents taken into account.
struct BonePose {
    Affine place;
    float opacity = 1;
};

/// Fills `pose` with one entry for each bone. Without an animation that is the resting pose.
void strikePose(const SkeletonData& data, const Animation* animation, float seconds, float scale,
                std::vector<BonePose>& pose);

}  // namespace kestrune
