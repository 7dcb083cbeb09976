/*
 * Sends requests for the lobby and hands each reply to the branch given with it, unless the link
 * has been hung up and the request did not ask to be heard regardless. The check before a spending
 * action is built on the same path: it raises a flag, asks for the server time, and runs the
 * caller's action only if an answer comes while the lobby is in play.
 */
#include "lobby/online/server_link.h"

#include "app/server/requests.h"
#include "engine/core/log.h"
#include "lobby/shell/game_title.h"
#include "platform/platform.h"

namespace kestrune::lobby {

void ServerLink::send(HttpRequest request, Branch branch, AfterHangUp afterHangUp) {
    // shared_from_this needs a lobby that a shared_ptr already owns, so nothing can be sent while
    // the lobby's constructor runs.
    lobby_.app.platform.http().send(
        std::move(request),
        [this, keepAlive = lobby_.shared_from_this(), branch = std::move(branch),
         afterHangUp](const HttpResponse& response) { onHttpRequestCompleted(response, branch, afterHangUp); });
}

void ServerLink::onHttpRequestCompleted(const HttpResponse& response, const Branch& branch,
                                        AfterHangUp afterHangUp) const {
    logReply(response);
    logLine("Http Test, dump data: {}", response.body);
    if (!hungUp_ || afterHangUp == AfterHangUp::Heard) branch(Reply(response));
}

void ServerLink::getServentData(std::function<void()> confirmed) {
    // Tests and raises the flag in one step. A second call returns here, and its `confirmed` is
    // dropped, not kept for later.
    if (std::exchange(gb_waitServer, true)) return;
    Platform& platform = lobby_.app.platform;
    if (!platform.games().isSignedIn()) platform.games().signIn();
    send(serverTimeRequest(platform, request_tag::kServerCheck),
         [this, confirmed = std::move(confirmed)](const Reply& reply) {
             // Lowered before the early returns and before `confirmed`, so each of these paths
             // leaves the next check free to start.
             gb_waitServer = false;
             // A lobby that has been left, or is being left, must not save its inventories over those of the next
             // scene, nor pay for a summon that nobody sees.
             if (!lobby_.isInPlay()) return;
             if (!reply.answer()) {
                 logLine("parser failed");
                 return lobby_.PopUpText(lobby_.texts[reply.reachedServer() ? "CheckUnusable" : "CheckUnreachable"]);
             }
             confirmed();
         });
}

}  // namespace kestrune::lobby
