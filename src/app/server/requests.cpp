/*
 * Builds the requests for the game server and logs how their replies arrived. The tag put on each
 * request is what Reply later uses to find the rule for judging the answer.
 */
#include "app/server/requests.h"

#include "engine/core/log.h"
#include "engine/net/percent_encoding.h"
#include "platform/platform.h"
#include "platform/server/server_files.h"

namespace kestrune {

HttpRequest serverTimeRequest(const Platform& platform, std::string_view tag) {
    return {.url = fmt::format("{}/{}", platform.serverBase(), server_file::kTime),
            .headers = {"Content-Type: application/json"},
            .tag = std::string(tag)};
}

// The finished address stays in the request, and the rule for a coupon use reads the code and
// count back out of it. The names in such a query must therefore be those of `server_key`.
HttpRequest queryRequest(const Platform& platform, std::string_view path, const Query& query, std::string_view tag) {
    std::string url = fmt::format("{}/{}", platform.serverBase(), path);
    char separator = '?';
    for (const auto& [name, value] : query) {
        // The first pair gets '?' and later ones '&', so a=1 and b=2 give "?a=1&b=2", and an empty
        // query adds nothing. Names and path are not encoded.
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), name, percentEncode(value));
    }
    logLine("urlString :: {}", url);
    return {.url = url, .headers = {"Content-Type: application/json; charset=utf-8"}, .tag = std::string(tag)};
}

HttpRequest downloadRequest(const Platform& platform, const std::string& playerId) {
    return queryRequest(platform, server_file::kDownload, {{"DB_ID", playerId}}, request_tag::kDownload);
}

HttpRequest uploadRequest(const Platform& platform, std::string_view path, std::string record) {
    return {.url = fmt::format("{}/{}", platform.serverBase(), path),
            .method = HttpMethod::Post,
            .body = std::move(record),
            .tag = std::string(request_tag::kUpload)};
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
