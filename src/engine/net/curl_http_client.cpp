/*
 * Runs HTTP requests with libcurl on one worker thread. `send` files the callback under a ticket
 * and posts the request; the worker makes a transfer of it and posts the response; `poll` finds
 * the callback by the ticket and calls it. Requests and responses cross between the threads only
 * through the mailboxes, and a wakeup tells the worker to look.
 */
#include "engine/net/curl_http_client.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/curl_transfer.h"

namespace kestrune {
namespace {

/// libcurl wakes by itself for its own time-outs, and is woken for a new request and for the end.
constexpr int kIdleMilliseconds = 60'000;

using Ticket = unsigned long;

/// Carries things from one thread to the other.
template <class Item>
class Mailbox {
public:
    void post(Ticket ticket, Item item) {
        const std::lock_guard lock(mutex_);
        items_.emplace_back(ticket, std::move(item));
    }
    // Empties the box in one exchange, so the lock is not held while the items are worked on.
    auto takeAll() {
        const std::lock_guard lock(mutex_);
        return std::exchange(items_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<Ticket, Item>> items_;
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits) : limits_(limits) {}

    void send(HttpRequest request, Callback callback) override {
        callbacks_[++lastTicket_] = std::move(callback);
        requests_.post(lastTicket_, std::move(request));
        // The wakeup has to follow the post: the other way round, the worker could find nothing
        // and sleep on for up to a minute.
        curl_multi_wakeup(multi_.get());
    }

    void poll() override {
        for (const auto& [ticket, response] : responses_.takeAll()) {
            // The entry is gone before the call, so the callback may itself send another request.
            const Callback callback = std::move(callbacks_.extract(ticket).mapped());
            if (callback) callback(response);
        }
    }

private:
    using Transfers = std::map<Ticket, CurlTransfer>;

    static CURLM* startCurl() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void work(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        Transfers transfers;
        while (!stop.stop_requested()) {
            for (auto& [ticket, request] : requests_.takeAll()) {
                transfers.try_emplace(ticket, multi_.get(), std::move(request), limits_);
            }
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            postFinished(transfers);
            // A wakeup since the last poll makes this return at once, so a request posted during
            // the work above is not left waiting.
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void postFinished(Transfers& transfers) {
        int left = 0;
        while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &left)) {
            const auto finished = std::ranges::find(transfers, done->easy_handle,
                                                    [](const auto& entry) { return entry.second.handle(); });
            // The message does not outlive its transfer's place in libcurl, so its result is read
            // before the erase.
            responses_.post(finished->first, finished->second.response(done->data.result));
            transfers.erase(finished);
        }
    }

    const HttpLimits limits_;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{startCurl(), &curl_multi_cleanup};
    Mailbox<HttpRequest> requests_;
    Mailbox<HttpResponse> responses_;
    Ticket lastTicket_ = 0;
    std::map<Ticket, Callback> callbacks_;  ///< They never leave the main thread.
    // Declared last, so the thread starts when the other members are ready, and is stopped and
    // joined before they are destroyed.
    std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace

std::unique_ptr<HttpClient> makeCurlHttpClient(HttpLimits limits) {
    return std::make_unique<CurlHttpClient>(limits);
}

}  // namespace kestrune
