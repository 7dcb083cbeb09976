#include "platform/video/video_player.h"

#include <utility>

namespace kestrune {
namespace {

/// Thirty steps of 1/60 s must make half a second, whatever the rounding.
constexpr float kRoundingSeconds = 0.001f;

}  // namespace

void VideoPlayer::play(std::function<void()> onStart, std::function<void(VideoEnd)> onEnd) {
    video_ = Video{.seconds = surroundings_.videoSeconds,
                   .secondsLeft = surroundings_.videoSeconds,
                   .end = surroundings_.videos == VideoSupply::Close ? VideoEnd::ClosedEarly : VideoEnd::Watched,
                   .onStart = std::move(onStart),
                   .onEnd = std::move(onEnd)};
}

void VideoPlayer::close() {
    if (!video_) return;
    video_->secondsLeft = 0;
    video_->end = VideoEnd::ClosedEarly;
}

void VideoPlayer::update(float dt) {
    if (!video_) return;
    if (video_->onStart) std::exchange(video_->onStart, nullptr)();
    video_->secondsLeft -= dt;
    if (video_->secondsLeft > kRoundingSeconds) return;

    // The screen is free before the listener hears of it, since it may show the next video.
    const Video ended = std::move(*video_);
    video_.reset();
    ended.onEnd(ended.end);
}

}  // namespace kestrune
