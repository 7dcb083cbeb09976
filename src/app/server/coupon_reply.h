#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// The game server's answer to a coupon lookup.
struct CouponReply {
    std::string code;
    int useCount = 0;
};

/// Nothing for a reply that is not JSON, or whose count is no number.
std::optional<CouponReply> parseCouponReply(std::string_view reply);

}  // namespace kestrune
