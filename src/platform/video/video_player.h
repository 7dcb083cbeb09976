#pragma once

#include <functional>
#include <optional>

#include "platform/surroundings.h"
#include "platform/video/video_listener.h"

namespace kestrune {

/// The one video that can be on screen, whichever network it is from. The application draws its card.
class VideoPlayer {
public:
    explicit VideoPlayer(const Surroundings& surroundings) : surroundings_(surroundings) {}

    bool canPlay() const { return !isPlaying() && surroundings_.videos != VideoSupply::None; }
    /// Both calls are made from a later `update`.
    void play(std::function<void()> onStart, std::function<void(VideoEnd)> onEnd);
    /// The card's close button.
    void close();
    void update(float dt);

    bool isPlaying() const { return video_.has_value(); }
    float secondsLeft() const { return video_ ? video_->secondsLeft : 0; }
    /// From 0 at the start to 1 at the end.
    float progress() const { return video_ ? 1 - video_->secondsLeft / video_->seconds : 1; }

private:
    struct Video {
        float seconds;
        float secondsLeft;
        VideoEnd end;
        std::function<void()> onStart;
        std::function<void(VideoEnd)> onEnd;
    };

    const Surroundings& surroundings_;
    std::optional<Video> video_;
};

}  // namespace kestrune
