#include "app/server/requests.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace kestrune {

HttpRequest serverTimeRequest(const Platform& platform, std::string_view tag) {
    return {.url = platform.serverBase() + "/serverTime.php",
            .headers = {"Content-Type: application/json"},
            .tag = std::string(tag)};
}

void logReply(const HttpResponse& response) {
    const std::string& tag = response.request.tag;
    if (!tag.empty()) logLine("{} completed ", tag);
    logLine("status : HTTP Status Code: {}, tag = {}", response.status, tag);
    if (response.succeeded) return;
    logLine("response failed");
    logLine("error buffer : {} ", response.error);
}

}  // namespace kestrune
