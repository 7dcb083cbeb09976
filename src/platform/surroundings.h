#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace kestrune {

enum class VideoSupply { Finish, Close, None };

/// An answer that the next request for `file` ("serverTime.php") gets in place of the built-in server's own.
struct CannedReply {
    std::string file;
    int status = kHttpOk;
    std::string body;
};

/// How the world outside the game behaves. The entry point owns it and may change it at any time, so it outlasts a
/// relaunch. The defaults are those of a scripted run, which touches nothing outside the process.
struct Surroundings {
    using UrlOpener = std::function<void(const std::string& url)>;

    /// The player's own desktop: its language, its notifications, its browser and videos of full length.
    static Surroundings desktop(UrlOpener openUrl);

    std::string locale = "en";
    UrlOpener openUrl;
    std::function<void(const std::string& text)> notify;

    bool signInSucceeds = true;
    VideoSupply videos = VideoSupply::Finish;
    float videoSeconds = 0.5f;

    bool serverUp = true;
    /// How long the built-in server's answers take on the game's clock. The server acts on a request when it is sent;
    /// only the answer comes late, and always on a frame after the request.
    std::chrono::duration<double> replyDelay{};
    std::vector<CannedReply> cannedReplies;
    /// Sees each request to the built-in server as it is sent.
    std::function<void(const HttpRequest&)> onRequest;
};

}  // namespace kestrune
