/*
 * Plays a rewarded video and holds its reward until the network reports the end.
 */
#include "lobby/shell/videos.h"

#include <utility>

#include "app/video_turn.h"
#include "lobby/shell/game_title.h"
#include "platform/video/video_network.h"

namespace kestrune::lobby {

bool Videos::show(std::function<void()> reward) {
    const bool shown = tryToShow(std::move(reward));
    if (!shown) lobby_.PopUpText(lobby_.texts["adInfo9"]);
    return shown;
}

bool Videos::tryToShow(std::function<void()> reward) {
    VideoNetwork* network = readyNetwork(lobby_.app);
    // The turn moves on even when no network is ready.
    lobby_.profile.set(flag::kVideoTurn, clampToInt(lobby_.profile.get(flag::kVideoTurn) + 1.0));
    if (!network) return false;
    reward_ = std::move(reward);
    network->show();
    return true;
}

void Videos::onVideoFinished(const std::string&, VideoEnd) {
    // Emptied before the call, so a second report pays nothing and the reward may itself start
    // another video.
    if (const auto reward = std::exchange(reward_, nullptr)) reward();
}

}  // namespace kestrune::lobby
