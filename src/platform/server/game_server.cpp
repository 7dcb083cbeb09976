#include "platform/server/game_server.h"

#include <fmt/chrono.h>

#include "platform/server/url_path.h"

namespace kestrune {
namespace {

/// The newest version of the game that this server knows of: 1.3.3.
constexpr int kNewestVersion = 10303;
constexpr int kSunday = 7;

}  // namespace

ServerReply GameServer::answer(const HttpRequest& request) {
    struct Route {
        std::string_view file;  ///< Below the base path.
        ServerReply (GameServer::*handler)(const HttpRequest&);
    };
    static constexpr Route kRoutes[] = {
        {"serverTime.php", &GameServer::serverTime},
    };

    const std::string_view path = urlPath(request.url);
    for (const Route& route : kRoutes) {
        if (path == fmt::format("{}/{}", kServerBasePath, route.file)) return (this->*route.handler)(request);
    }
    return {.status = kHttpNotFound};
}

ServerReply GameServer::serverTime(const HttpRequest&) {
    const std::tm now = clock_.utc();
    const int weekday = now.tm_wday == 0 ? kSunday : now.tm_wday;
    return {.body =
                fmt::format(R"({{"TIME":"{:%Y-%m-%d %H:%M:%S}","VER":{},"WEEK":{}}})", now, kNewestVersion, weekday)};
}

}  // namespace kestrune
