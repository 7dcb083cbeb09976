#pragma once

#include <vector>

#include "engine/net/http.h"
#include "platform/server/game_server.h"
#include "platform/surroundings.h"

namespace kestrune {

/// Takes requests to the built-in server, and delivers each reply with the first `poll` after the surroundings' delay.
class BuiltInClient final : public HttpClient {
public:
    BuiltInClient(const Clock& clock, const std::filesystem::path& dataFolder, Surroundings& surroundings)
        : clock_(clock), server_(clock, dataFolder), surroundings_(surroundings) {}

    void send(HttpRequest request, Callback callback) override;
    void poll() override;

private:
    struct Delivery {
        HttpResponse response;
        Callback callback;
        Clock::Time due;
    };

    HttpResponse respond(const HttpRequest& request);

    const Clock& clock_;
    GameServer server_;
    Surroundings& surroundings_;
    std::vector<Delivery> deliveries_;
};

}  // namespace kestrune
