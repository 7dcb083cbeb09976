#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/net/http.h"

namespace kestrune {

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    std::size_t replyBytes = 1 << 20;
};

/// A client for real http and https servers. Transfers run on a thread of their own, and those still under way are
/// dropped when the client is destroyed.
std::unique_ptr<HttpClient> makeCurlHttpClient(HttpLimits limits = {});

}  // namespace kestrune
