#pragma once

#include <memory>
#include <string>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/net/http.h"
#include "platform/activity.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/games_service.h"
#include "platform/local_notification.h"
#include "platform/settings.h"
#include "platform/surroundings.h"
#include "platform/video/video_network.h"

namespace kestrune {

/// Every service outside the game, for one launch. The clock, the chance and the surroundings must outlive it.
class Platform {
public:
    Platform(Settings settings, const Clock& clock, Chance& chance, Surroundings& surroundings);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// The first step of the launch.
    void initServices();
    /// Delivers every reply and callback. Called at the start of each frame, also while the engine is paused, with
    /// the frame's real length.
    void update(float dt);

    const Settings& settings() const { return settings_; }
    GamesService& games() { return games_; }
    VideoNetwork& firstVideoNetwork() { return firstVideoNetwork_; }
    VideoNetwork& secondVideoNetwork() { return secondVideoNetwork_; }
    VideoPlayer& videoPlayer() { return videoPlayer_; }
    const Analytics& analytics() const { return analytics_; }
    Activity& activity() { return activity_; }
    LocalNotification localNotification() { return LocalNotification(activity_); }
    const Device& device() const { return device_; }

    HttpClient& http() { return *http_; }
    /// The game server's host and base path, with no slash at the end.
    std::string serverBase() const;

private:
    Settings settings_;
    GamesService games_;
    VideoPlayer videoPlayer_;
    VideoNetwork firstVideoNetwork_;
    VideoNetwork secondVideoNetwork_;
    AdMediation adMediation_;
    Analytics analytics_;
    Activity activity_;
    Device device_;
    // Last, so that a scene which a request keeps alive is destroyed while the services still stand.
    std::unique_ptr<HttpClient> http_;
};

}  // namespace kestrune
