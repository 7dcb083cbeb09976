#include "app/server/coupon_reply.h"

#include "engine/core/json.h"

namespace kestrune {

std::optional<CouponReply> parseCouponReply(std::string_view reply) {
    const auto [root, ok] = parseJson(reply);
    const Json::Value& useCount = jsonMember(root, "USEOK");
    if (!ok || !isNumberOrAbsent(useCount)) return std::nullopt;
    return CouponReply{jsonText(jsonMember(root, "COUPON")), jsonInt(useCount)};
}

}  // namespace kestrune
