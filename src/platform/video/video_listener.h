#pragma once

#include <string>

namespace kestrune {

enum class VideoEnd { Watched, ClosedEarly };

/// What a rewarded-video network tells the scene that listens. Both calls come also while the engine is paused.
class VideoListener {
public:
    virtual ~VideoListener() = default;

    virtual void onVideoStarted(const std::string& /*placement*/) {}
    /// Comes exactly once for each video that was shown.
    virtual void onVideoFinished(const std::string& /*placement*/, VideoEnd /*end*/) {}
};

}  // namespace kestrune
