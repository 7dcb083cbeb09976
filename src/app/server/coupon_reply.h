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

/// Whether the answer to a use report shows the use counted: the reported code, with at least the reported count,
/// since others may have used it meanwhile. A server refuses with anything else, an empty body included.
bool confirmsUse(std::string_view reply, std::string_view code, int useCount);

}  // namespace kestrune
