/*
 * Copies the coupon's code and use count out of an answer; the coupon rules have checked both
 * types.
 */
#include "app/server/coupon_reply.h"

#include "app/server/reply.h"
#include "app/server/requests.h"
#include "engine/core/json.h"

namespace kestrune {

CouponReply readCouponReply(const Answer& answer) {
    return CouponReply{jsonText(jsonMember(answer.json(), server_key::kCoupon)),
                       jsonInt(jsonMember(answer.json(), server_key::kUseCount))};
}

}  // namespace kestrune
