#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// The codes that begin with the same two characters. A profile is paid for one of them only.
struct CouponFamily {
    int index;  ///< Of its mark in the profile.
    std::string_view prefix;
    /// A personal code pays while nobody has used it. The others are handed out to many, and start from a use of 1.
    bool personal;
    std::vector<Goods> grant;

    bool paysAt(int useCount) const { return personal ? useCount == 0 : useCount > 0; }
};

inline constexpr std::size_t kCouponLength = 8;

/// Null for a code of another length or an unknown beginning.
const CouponFamily* couponFamilyOf(std::string_view code);
/// The family whose grant a use of `code` pays, once the server has confirmed it at `useCount`; null for a use that
/// pays nothing.
const CouponFamily* familyPaidBy(std::string_view code, int useCount);

/// Who gave out a code, and so which of the server's files know it.
struct CouponPartner {
    std::string_view word;
    std::string_view logText;
};

std::optional<CouponPartner> couponPartnerOf(std::string_view code);

}  // namespace kestrune::lobby
