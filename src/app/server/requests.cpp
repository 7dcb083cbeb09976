#include "app/server/requests.h"

#include "engine/core/log.h"
#include "engine/net/percent_encoding.h"
#include "platform/platform.h"

namespace kestrune {

HttpRequest serverTimeRequest(const Platform& platform, std::string_view tag) {
    return {.url = platform.serverBase() + "/serverTime.php",
            .headers = {"Content-Type: application/json"},
            .tag = std::string(tag)};
}

HttpRequest queryRequest(const Platform& platform, std::string_view path, const Query& query, std::string_view tag) {
    std::string url = fmt::format("{}/{}", platform.serverBase(), path);
    char separator = '?';
    for (const auto& [name, value] : query) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), name, percentEncode(value));
    }
    logLine("urlString :: {}", url);
    return {.url = url, .headers = {"Content-Type: application/json; charset=utf-8"}, .tag = std::string(tag)};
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
