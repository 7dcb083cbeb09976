/*
 * Plays queued animations on a skeleton and draws its parts where the bones are. advance() moves
 * the clock and the queue each step and empties pose_, and pose() works it out again when ownBox()
 * or draw() next asks. Whatever changes the first cue or its time must therefore empty pose_ as
 * well. The cues point into data_, which the node shares in owning.
 */
#include "engine/nodes/skeleton.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_data.h"

namespace kestrune {
namespace {

enum class SkeletonTick { Animate };

Rect boxAround(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

}  // namespace

Skeleton::Skeleton(std::string_view name, float loadScale)
    : data_(director().skeletons().find(name)), loadScale_(loadScale) {
    scheduleEveryStep(SkeletonTick::Animate, [this](float dt) { advance(dt); });
}

void Skeleton::setAnimation(std::string_view animation, Play play) {
    const auto cue = cueOf(animation, play);
    // An unknown name is reported and leaves the present animation running.
    if (!cue) return;
    cues_ = {*cue};
    seconds_ = 0;
    pose_.clear();
}

void Skeleton::addAnimation(std::string_view animation, Play play) {
    const auto cue = cueOf(animation, play);
    if (!cue) return;
    cues_.push_back(*cue);
    // Needed when the queue was empty: this cue then plays at once, in place of the pose without
    // an animation.
    pose_.clear();
}

Rect Skeleton::ownBox() const {
    const auto bones = pose();
    std::optional<Rect> whole;
    for (const auto& part : data_->parts) {
        const BonePose& bone = bones[part.bone];
        if (bone.opacity == 0) continue;
        const Rect box = bone.place(part.picture.box);
        // The first visible part starts the box on its own, so the origin is not drawn into it.
        whole = boxAround(whole.value_or(box), box);
    }
    return whole.value_or(Rect{});
}

void Skeleton::draw(DrawList& list, const Affine& place, Paint paint) const {
    const auto bones = pose();
    for (const auto& part : data_->parts) {
        const BonePose& bone = bones[part.bone];
        const Paint partPaint{paint.color, static_cast<std::uint8_t>(paint.opacity * bone.opacity)};
        list.add(part.picture, place * bone.place, partPaint, part.blend);
    }
}

std::optional<Skeleton::Cue> Skeleton::cueOf(std::string_view animation, Play play) const {
    const auto found = data_->animations.find(animation);
    if (found != data_->animations.end()) return Cue{&found->second, play};
    reportMissing("animation", data_->name + '/' + std::string(animation));
    return std::nullopt;
}

void Skeleton::advance(float dt) {
    if (cues_.empty()) return;
    pose_.clear();
    seconds_ += dt * timeScale_;
    // Time left over is carried into the next cue, and a long step can pass several: with
    // durations of 1 and 0.5, 1.6 seconds end up 0.1 into the third. The last cue always stays.
    while (cues_.size() > 1 && seconds_ >= cues_.front().animation->duration) {
        seconds_ -= cues_.front().animation->duration;
        cues_.erase(cues_.begin());
    }
    const auto [animation, play] = cues_.front();
    if (seconds_ < animation->duration) return;
    // A duration of 0 can't loop, since fmod by zero gives NaN.
    const bool loops = play == Play::Loop && animation->duration > 0;
    // A loop wraps, so 2.3 seconds of a 1 second animation become 0.3; otherwise the time stays at
    // the end, which holds the last pose.
    seconds_ = loops ? std::fmod(seconds_, animation->duration) : animation->duration;
}

std::span<const BonePose> Skeleton::pose() const {
    if (pose_.empty())
        strikePose(*data_, cues_.empty() ? nullptr : cues_.front().animation, seconds_, loadScale_, pose_);
    return pose_;
}

}  // namespace kestrune
