#pragma once

#include <string>

#include "platform/video/video_listener.h"
#include "platform/video/video_player.h"

namespace kestrune {

/// A source of rewarded videos. The game has two, which differ in their name and in the placement they show.
class VideoNetwork {
public:
    VideoNetwork(std::string name, std::string placement, VideoPlayer& player)
        : name_(std::move(name)), placement_(std::move(placement)), player_(player) {}

    void init() const;

    void setListener(VideoListener* listener) { listener_ = listener; }
    void removeListener() { listener_ = nullptr; }

    bool isReady() const { return player_.canPlay(); }
    /// Does nothing unless a video is ready.
    void show();

private:
    std::string name_;
    std::string placement_;
    VideoPlayer& player_;
    VideoListener* listener_ = nullptr;
};

}  // namespace kestrune
