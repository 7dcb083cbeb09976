#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/net/http.h"

namespace kestrune {

/// Where every file of a game server lies, built-in or not.
inline constexpr std::string_view kServerBasePath = "/kestrune";

struct ServerReply {
    int status = kHttpOk;
    std::string body;
};

/// The game server that plays its part when no other is set. It is called in-process and opens no port.
class GameServer {
public:
    explicit GameServer(const Clock& clock) : clock_(clock) {}

    ServerReply answer(const HttpRequest& request);

private:
    ServerReply serverTime(const HttpRequest& request);

    const Clock& clock_;
};

}  // namespace kestrune
