#include "lobby/online/server_link.h"

#include "app/server/requests.h"
#include "engine/core/log.h"
#include "lobby/shell/game_title.h"
#include "platform/platform.h"

namespace kestrune::lobby {
namespace {

void onHttpRequestCompleted(const HttpResponse& response, const ServerLink::Branch& branch) {
    logReply(response);
    logLine("Http Test, dump data: {}", response.body);
    branch(response.body);
}

}  // namespace

void ServerLink::send(HttpRequest request, Branch branch) {
    lobby_.app.platform.http().send(std::move(request),
                                    [keepAlive = lobby_.shared_from_this(), branch = std::move(branch)](
                                        const HttpResponse& response) { onHttpRequestCompleted(response, branch); });
}

}  // namespace kestrune::lobby
