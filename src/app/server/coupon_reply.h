#pragma once

#include <string>

namespace kestrune {

class Answer;

/// The game server's answer to a coupon lookup, and to a use report.
struct CouponReply {
    std::string code;
    int useCount = 0;
};

CouponReply readCouponReply(const Answer& answer);

}  // namespace kestrune
