/*
 * Turns a skeleton and one moment of an animation into a place and an opacity for each bone, in a
 * single pass that needs parents to stand before their children.
 */
#include "engine/skeleton/pose.h"

#include "engine/skeleton/skeleton_data.h"

namespace kestrune {

void strikePose(const SkeletonData& data, const Animation* animation, float seconds, float scale,
                std::vector<BonePose>& pose) {
    const BonePose ground{Affine::placing({}, 0, {scale, scale})};
    pose.resize(data.bones.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const SkeletonData::Bone& bone = data.bones[i];
        Channels now{.opacity = bone.opacity};
        if (animation) {
            for (const Track& track : animation->tracksOfBone[i]) now.*track.channel = track.curve.at(seconds);
        }
        const BonePose& parent = bone.parent < 0 ? ground : pose[bone.parent];
        // Opacity is held within 0 to 1 before the parent's multiplies it: 1.4 under a parent at
        // 0.5 gives 0.5.
        pose[i] = {parent.place * Affine::placing(bone.at + Vec2{now.x, now.y}, now.rotate, {now.scaleX, now.scaleY}),
                   parent.opacity * (now.opacity > 0 ? std::min(now.opacity, 1.f) : 0)};
    }
}

}  // namespace kestrune
