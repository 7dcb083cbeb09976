#pragma once

#include <string_view>

#include "engine/net/http.h"

namespace kestrune {

class Platform;

/// A reply is matched to its meaning by the tag of its request alone.
namespace request_tag {
inline constexpr std::string_view kTimeVerData = "TimeVerData";
}  // namespace request_tag

HttpRequest serverTimeRequest(const Platform& platform, std::string_view tag);

/// The lines that every reply leaves in the log, whoever asked.
void logReply(const HttpResponse& response);

}  // namespace kestrune
