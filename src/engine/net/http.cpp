/*
 * Builds the two kinds of HttpResponse, one for a server's answer and one for a request that got
 * none.
 */
#include "engine/net/http.h"

#include <fmt/core.h>

namespace kestrune {

HttpResponse HttpResponse::answered(HttpRequest request, int status, std::string body) {
    // Integer division compares only the hundreds: 204 gives 2 and succeeds, 304 gives 3 and
    // doesn't.
    const bool succeeded = status / 100 == kHttpOk / 100;
    return {.request = std::move(request),
            .status = status,
            .succeeded = succeeded,
            .error = succeeded ? "" : fmt::format("the server answered with status {}", status),
            .body = std::move(body)};
}

HttpResponse HttpResponse::failed(HttpRequest request, std::string error) {
    return {.request = std::move(request), .error = std::move(error)};
}

}  // namespace kestrune
