/*
 * Answers each request in-process while it is being sent, then holds the reply until its delay has
 * passed. `send` gets the reply from `respond` and queues it in `deliveries_`, and `poll` later
 * hands over what is due.
 */
#include "platform/server/built_in_client.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/server/url_path.h"

namespace kestrune {

void BuiltInClient::send(HttpRequest request, Callback callback) {
    // The hook runs before `respond`, so a change it makes to the surroundings already counts for
    // this request.
    if (surroundings_.onRequest) surroundings_.onRequest(request);
    // Rounded up to a whole clock tick, so that a reply never comes before its full delay.
    const Clock::Time due = clock_.now() + std::chrono::ceil<Clock::Time::duration>(surroundings_.replyDelay);
    deliveries_.push_back({respond(request), std::move(callback), due});
}

void BuiltInClient::poll() {
    const Clock::Time now = clock_.now();
    // The callbacks run from a local list, so one that calls `send` can't disturb the loop. The
    // partition is stable, so replies that arrive together keep their sending order.
    std::vector<Delivery> waiting = std::exchange(deliveries_, {});
    const auto stillOnTheWay =
        std::ranges::stable_partition(waiting, [now](const Delivery& delivery) { return delivery.due <= now; }).begin();
    std::vector<Delivery> arrived(std::make_move_iterator(waiting.begin()), std::make_move_iterator(stillOnTheWay));
    waiting.erase(waiting.begin(), stillOnTheWay);
    // What the replies send waits for a later poll, behind what is still on its way.
    deliveries_ = std::move(waiting);
    for (const Delivery& delivery : arrived) {
        if (delivery.callback) delivery.callback(delivery.response);
    }
}

HttpResponse BuiltInClient::respond(const HttpRequest& request) {
    auto& cannedReplies = surroundings_.cannedReplies;
    const auto canned = std::ranges::find_if(
        cannedReplies, [&](const CannedReply& reply) { return urlPath(request.url).ends_with('/' + reply.file); });
    // A canned reply serves one request and wins even while the server is down.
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
