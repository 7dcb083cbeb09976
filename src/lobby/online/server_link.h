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
    /// The same for a branch that must tell a failed transfer from an empty answer.
    void exchange(HttpRequest request, HttpClient::Callback branch);
    /// Replies that are still to come are only logged.
    void hangUp() { hungUp_ = true; }

    /// The check before a summon or an evolution; `confirmed` follows any answer that is JSON. While one check is
    /// unanswered, another does nothing.
    void getServentData(std::function<void()> confirmed);

    /// A check is still unanswered.
    bool gb_waitServer = false;

private:
    void onHttpRequestCompleted(const HttpResponse& response, const HttpClient::Callback& branch) const;

    GameTitle& lobby_;
    bool hungUp_ = false;
};

}  // namespace kestrune::lobby
