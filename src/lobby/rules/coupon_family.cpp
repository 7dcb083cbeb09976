/*
 * Recognises a coupon by its length and first two characters, and tells what it pays and who
 * issued it. The family lookup and the partner lookup are independent: a code of eight characters
 * with an unknown beginning has a partner but no family.
 */
#include "lobby/rules/coupon_family.h"

#include <algorithm>

namespace kestrune::lobby {

const CouponFamily* couponFamilyOf(std::string_view code) {
    using enum Good;
    // Built on the first call and never changed, so the pointers handed out stay valid for later
    // callers.
    static const std::vector<CouponFamily> families{
        {0, "Y1", true, {{TicketA, 1}, {TicketB, 5}, {Gold, 200'000}}},
        {1, "D3", false, {{Gems, 50}, {TicketB, 1}}},
        {2, "ST", false, {{Honor, 300'000}}},
        {3, "DK", false, {{Gems, 100}, {TicketA, 1}}},
        {4, "D8", false, {{Gems, 100}}},
        {5, "DA", false, {{Gems, 300}}},
        {6, "D4", false, {{TicketB, 3}}},
        {7, "DP", false, {{TicketA, 3}}},
        {8, "DV", false, {{Gold, 100'000}}},
        {9, "D2", false, {{Gold, 300'000}}},
        {10, "RP", true, {{Gems, 500}, {TicketBB, 6}}},
    };
    if (code.size() != kCouponLength) return nullptr;
    const auto family = std::ranges::find(families, code.substr(0, 2), &CouponFamily::prefix);
    return family == families.end() ? nullptr : &*family;
}

// A use count of 0 pays for a personal code only, and a count above 0 for a shared one only.
const CouponFamily* familyPaidBy(std::string_view code, int useCount) {
    const CouponFamily* family = couponFamilyOf(code);
    return family && family->paysAt(useCount) ? family : nullptr;
}

// Length alone decides, except at 11 characters, where the beginning separates two partners.
std::optional<CouponPartner> couponPartnerOf(std::string_view code) {
    switch (code.size()) {
        case kCouponLength: return CouponPartner{"TandRix", ""};
        case 9: return CouponPartner{"Dayquest", "DayQuest Coupon"};
        case 10: return CouponPartner{"Top10", "Top10 Coupon"};
        case 11:
            return code.starts_with("HG") ? CouponPartner{"Mobi", "Mobi Coupon"}
                                          : CouponPartner{"Hungry", "Hungry Coupon"};
        default: return std::nullopt;
    }
}

}  // namespace kestrune::lobby
