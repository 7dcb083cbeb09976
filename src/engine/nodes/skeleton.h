#pragma once

#include "engine/scene/node.h"
#include "engine/skeleton/pose.h"

namespace kestrune {

enum class Play { Once, Loop };

/// A figure of parts on bones, with its origin at its feet. An animation played once holds its last pose.
class Skeleton final : public Chained<Skeleton> {
public:
    /// `name` is the base name of its files, such as "CH_001". The load scale is apart from the node's scale.
    explicit Skeleton(std::string_view name, float loadScale = 1);

    /// Starts an animation and drops those queued.
    void setAnimation(std::string_view animation, Play play);
    /// Queues an animation after the others. One that loops gives way at the end of its current round.
    void addAnimation(std::string_view animation, Play play);
    void setTimeScale(float scale) { timeScale_ = scale; }

    Skeleton& playing(std::string_view animation, Play play = Play::Loop) {
        return setAnimation(animation, play), *this;
    }

    /// The box of the present pose.
    Rect ownBox() const override;

private:
    void draw(DrawList& list, const Affine& place, Paint paint) const override;

    struct Cue {
        const Animation* animation;
        Play play;
    };

    std::optional<Cue> cueOf(std::string_view animation, Play play) const;
    void advance(float dt);
    std::span<const BonePose> pose() const;

    std::shared_ptr<const SkeletonData> data_;
    float loadScale_;
    float timeScale_ = 1;
    std::vector<Cue> cues_;               ///< The first is playing.
    float seconds_ = 0;                   ///< Into the first cue.
    mutable std::vector<BonePose> pose_;  ///< Emptied when it goes out of date.
};

}  // namespace kestrune
