#pragma once

#include "engine/core/name_map.h"
#include "engine/draw/draw_list.h"
#include "engine/skeleton/curve.h"

namespace kestrune {

/// What tracks can change about a bone.
struct Channels {
    float x = 0;
    float y = 0;
    float rotate = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
};

struct Track {
    float Channels::*channel;
    Curve curve;
};

struct Animation {
    float duration = 0;
    std::vector<std::vector<Track>> tracksOfBone;
};

struct SkeletonData {
    struct Bone {
        int parent;  ///< An earlier bone, or below 0 for none.
        Vec2 at;
        float opacity;
    };
    struct Part {
        int bone;
        Picture picture;  ///< Its box is measured from the bone's pivot.
        Blend blend;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Part> parts;  ///< Back to front.
    NameMap<Animation> animations;
};

/// Nothing when the text is damaged, or names a bone or a frame that is not there.
std::optional<SkeletonData> parseSkeleton(std::string_view text, const NameMap<Picture>& atlas);

}  // namespace kestrune
