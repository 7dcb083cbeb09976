#include "app/server/coupon_reply.h"

#include "engine/core/json.h"

namespace kestrune {

std::optional<CouponReply> parseCouponReply(std::string_view reply) {
    const auto [root, ok] = parseJson(reply);
    const Json::Value& useCount = jsonMember(root, "USEOK");
    if (!ok || !isNumberOrAbsent(useCount)) return std::nullopt;
    return CouponReply{jsonText(jsonMember(root, "COUPON")), jsonInt(useCount)};
}

bool confirmsUse(std::string_view reply, std::string_view code, int useCount) {
    const std::optional<CouponReply> counted = parseCouponReply(reply);
    return counted && counted->code == code && counted->useCount >= useCount;
}

}  // namespace kestrune
