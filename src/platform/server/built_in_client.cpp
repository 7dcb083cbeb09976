#include "platform/server/built_in_client.h"

#include <algorithm>
#include <utility>

#include "platform/server/url_path.h"

namespace kestrune {

void BuiltInClient::send(HttpRequest request, Callback callback) {
    if (surroundings_.onRequest) surroundings_.onRequest(request);
    deliveries_.push_back({respond(request), std::move(callback)});
}

void BuiltInClient::poll() {
    for (const Delivery& delivery : std::exchange(deliveries_, {})) {
        if (delivery.callback) delivery.callback(delivery.response);
    }
}

HttpResponse BuiltInClient::respond(const HttpRequest& request) {
    auto& cannedReplies = surroundings_.cannedReplies;
    const auto canned = std::ranges::find_if(
        cannedReplies, [&](const CannedReply& reply) { return urlPath(request.url).ends_with('/' + reply.file); });
    if (canned != cannedReplies.end()) {
        HttpResponse response = HttpResponse::answered(request, canned->status, std::move(canned->body));
        cannedReplies.erase(canned);
        return response;
    }
    if (!surroundings_.serverUp) return HttpResponse::failed(request, "Couldn't connect to server");

    ServerReply reply = server_.answer(request);
    return HttpResponse::answered(request, reply.status, std::move(reply.body));
}

}  // namespace kestrune
