#include "lobby/shell/videos.h"

#include <utility>

#include "lobby/shell/game_title.h"
#include "platform/platform.h"

namespace kestrune::lobby {

bool Videos::show(std::function<void()> reward) {
    const bool shown = tryToShow(std::move(reward));
    if (!shown) lobby_.PopUpText(lobby_.texts["adInfo9"]);
    return shown;
}

bool Videos::tryToShow(std::function<void()> reward) {
    std::array networks{&lobby_.app.platform.firstVideoNetwork(), &lobby_.app.platform.secondVideoNetwork()};
    const int turn = lobby_.profile.get(flag::kVideoTurn);
    if (turn & 1) std::swap(networks[0], networks[1]);
    lobby_.profile.set(flag::kVideoTurn, clampToInt(turn + 1.0));
    for (VideoNetwork* network : networks) {
        if (!network->isReady()) continue;
        reward_ = std::move(reward);
        network->show();
        return true;
    }
    return false;
}

void Videos::onVideoFinished(const std::string&, VideoEnd) {
    if (const auto reward = std::exchange(reward_, nullptr)) reward();
}

}  // namespace kestrune::lobby
