#pragma once

#include <functional>
#include <string_view>

#include "engine/net/http.h"

namespace kestrune::lobby {

class GameTitle;

/// The lobby's line to the game server. Nothing is queued or tried again.
class ServerLink {
public:
    /// Is given the body, also of a failed transfer, and parses it itself.
    using Branch = std::function<void(std::string_view reply)>;

    explicit ServerLink(GameTitle& lobby) : lobby_(lobby) {}

    /// The lobby lives on until the reply has come, even when it has been left.
    void send(HttpRequest request, Branch branch);

    /// The check before a summon or an evolution is still unanswered.
    bool gb_waitServer = false;

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
