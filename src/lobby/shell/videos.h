#pragma once

#include <functional>

#include "platform/video/video_listener.h"

namespace kestrune::lobby {

class GameTitle;

/// Shows a rewarded video, on the two networks in turn, and pays for it once, also when it is closed early.
class Videos final : public VideoListener {
public:
    explicit Videos(GameTitle& lobby) : lobby_(lobby) {}

    /// When no video is ready it says so in a toast and returns false.
    bool show(std::function<void()> reward);
    /// The same without the toast.
    bool tryToShow(std::function<void()> reward);

    void onVideoFinished(const std::string& placement, VideoEnd end) override;

private:
    GameTitle& lobby_;
    std::function<void()> reward_;
};

}  // namespace kestrune::lobby
