/*
 * Builds the services around the game, starts them, and drives them once a frame. An empty server
 * setting selects both the built-in client here and the matching host in `serverBase`, so the two
 * conditions must stay the same.
 */
#include "platform/platform.h"

#include "engine/net/curl_http_client.h"
#include "platform/server/built_in_client.h"
#include "platform/server/server_files.h"

namespace kestrune {
namespace {

constexpr const char* kBuiltInHost = "http://built-in";

}  // namespace

// Members are initialised in the order of the header, with `settings_` first. The parameter has
// been moved from after that, so the later initialisers read `settings_`.
Platform::Platform(Settings settings, const Clock& clock, Chance& chance, Surroundings& surroundings)
    : settings_(std::move(settings)),
      games_(settings_, chance, surroundings),
      videoPlayer_(surroundings),
      firstVideoNetwork_("first video network", "", videoPlayer_),
      secondVideoNetwork_("second video network", "video", videoPlayer_),
      activity_(clock, chance, surroundings),
      device_(surroundings),
      http_(settings_.server.empty() ? std::make_unique<BuiltInClient>(clock, settings_.dataFolder, surroundings)
                                     : makeCurlHttpClient()) {}

void Platform::initServices() {
    games_.init();
    firstVideoNetwork_.init();
    adMediation_.init();
    analytics_.init();
    secondVideoNetwork_.init();
}

void Platform::update(float dt) {
    // Replies go first: a request that one of the other callbacks sends is answered on the next frame.
    http_->poll();
    // Runs the queued answers of the games service, including those to requests that a reply from
    // `poll` has just made.
    games_.update();
    videoPlayer_.update(dt);
    activity_.update();
}

std::string Platform::serverBase() const {
    return (settings_.server.empty() ? kBuiltInHost : settings_.server) + std::string(kServerBasePath);
}

}  // namespace kestrune
