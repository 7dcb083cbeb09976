#pragma once

#include <string_view>
#include <utility>

#include "engine/net/http.h"

namespace kestrune {

class Platform;

/// A reply is matched to its meaning by the tag of its request alone.
namespace request_tag {
inline constexpr std::string_view kTimeVerData = "TimeVerData";
inline constexpr std::string_view kServerCheck = "GET_SERVENT_IN";
inline constexpr std::string_view kSaveStatus = "IS_GAME_DATA";
inline constexpr std::string_view kSaveStatusForLoad = "IS_GAME_DATA2";
inline constexpr std::string_view kCreateRecord = "INIT_GAME_DATA";
inline constexpr std::string_view kUpload = "SET_GAME_DATA";
inline constexpr std::string_view kDownload = "LOAD_GAME_DATA";
inline constexpr std::string_view kCouponLookup = "GET_COUPON_DATA";
inline constexpr std::string_view kCouponUse = "SET_COUPON_DATA";
}  // namespace request_tag

/// The names that the game and a server share in queries and replies, beside the profile's own keys.
namespace server_key {
inline constexpr std::string_view kSaveTime = "SAVETIME";
inline constexpr std::string_view kCoupon = "COUPON";
inline constexpr std::string_view kUseCount = "USEOK";
inline constexpr std::string_view kInstallId = "UUID";
}  // namespace server_key

HttpRequest serverTimeRequest(const Platform& platform, std::string_view tag);

/// Names and their values, which are percent-encoded on the way.
using Query = std::vector<std::pair<std::string_view, std::string>>;

/// A GET of `path`, such as "KestruneCoupon/getCouponTandRix.php". It logs the address.
HttpRequest queryRequest(const Platform& platform, std::string_view path, const Query& query, std::string_view tag);

HttpRequest downloadRequest(const Platform& platform, const std::string& playerId);
HttpRequest uploadRequest(const Platform& platform, std::string_view path, std::string record);

/// The lines that every reply leaves in the log, whoever asked.
void logReply(const HttpResponse& response);

}  // namespace kestrune
