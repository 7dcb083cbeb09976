/*
 * Plays a network's placement on the shared player and passes its start and end to the listener.
 */
#include "platform/video/video_network.h"

#include "engine/core/log.h"

namespace kestrune {

void VideoNetwork::init() const {
    logLine("{}: ready", name_);
}

void VideoNetwork::show() {
    if (!isReady()) return;
    logLine("{}: showing placement \"{}\"", name_, placement_);
    // Both lambdas look at `listener_` only when they run, so it may change or go during the
    // video. They hold `this`, so the network must stay in place until the end.
    const auto onStart = [this] {
        if (listener_) listener_->onVideoStarted(placement_);
    };
    const auto onEnd = [this](VideoEnd end) {
        logLine("{}: {}", name_, end == VideoEnd::Watched ? "watched to the end" : "closed early");
        if (listener_) listener_->onVideoFinished(placement_, end);
    };
    player_.play(onStart, onEnd);
}

}  // namespace kestrune
