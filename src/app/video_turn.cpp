/*
 * Puts the two video networks in an order set by the lowest bit of a profile flag and returns the
 * first that is ready.
 */
#include "app/video_turn.h"

#include <algorithm>

#include "platform/platform.h"
#include "profile/profile_store.h"

namespace kestrune {

VideoNetwork* readyNetwork(const AppContext& app) {
    std::array networks{&app.platform.firstVideoNetwork(), &app.platform.secondVideoNetwork()};
    if (app.profile.get(flag::kVideoTurn) & 1) std::ranges::reverse(networks);
    const auto ready = std::ranges::find_if(networks, &VideoNetwork::isReady);
    return ready == networks.end() ? nullptr : *ready;
}

}  // namespace kestrune
