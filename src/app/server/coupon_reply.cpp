#include "app/server/coupon_reply.h"

#include "app/server/reply.h"
#include "engine/core/json.h"

namespace kestrune {

CouponReply readCouponReply(const Answer& answer) {
    return CouponReply{jsonText(jsonMember(answer.json(), "COUPON")), jsonInt(jsonMember(answer.json(), "USEOK"))};
}

}  // namespace kestrune
