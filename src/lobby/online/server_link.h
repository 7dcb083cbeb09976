#pragma once

#include <functional>

#include "app/server/reply.h"

namespace kestrune::lobby {

class GameTitle;

/// The lobby's line to the game server. Nothing is queued or tried again.
class ServerLink {
public:
    /// Is given every reply, judged by the rule of its request, a failed transfer's too.
    using Branch = std::function<void(const Reply& reply)>;

    /// Whether a reply that comes after the hang-up is still heard.
    enum class AfterHangUp {
        Dropped,
        /// For an answer that tells what the server has done for good, such as a use of a coupon that it counted. The
        /// branch must then write nothing of this lobby's game, which has been replaced.
        Heard,
    };

    explicit ServerLink(GameTitle& lobby) : lobby_(lobby) {}

    /// The lobby lives on until the reply has come, even when it has been left.
    void send(HttpRequest request, Branch branch, AfterHangUp afterHangUp = AfterHangUp::Dropped);
    /// Replies that are still to come are only logged, unless they are heard after it.
    void hangUp() { hungUp_ = true; }

    /// The check before a summon or an evolution; `confirmed` follows an answer. Without one the player is told that
    /// nothing was done. While one check is unanswered, another does nothing.
    void getServentData(std::function<void()> confirmed);

    /// A check is still unanswered.
    bool gb_waitServer = false;

private:
    void onHttpRequestCompleted(const HttpResponse& response, const Branch& branch, AfterHangUp afterHangUp) const;

    GameTitle& lobby_;
    bool hungUp_ = false;
};

}  // namespace kestrune::lobby
