#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

inline constexpr int kBillion = 1'000'000'000;

/// Gold or honor, which outgrow one stored number: the value is `high` billions + `low`.
struct TwoWordAmount {
    int low = 0;
    int high = 0;

    /// What a price is compared with. No price is above a billion, so one borrow always pays it.
    constexpr int spendable() const { return high > 0 ? kBillion : low; }

    constexpr bool operator==(const TwoWordAmount&) const = default;
};

/// A credit carries whole billions and stops at the largest amount; a spending borrows at most one billion.
TwoWordAmount plus(TwoWordAmount amount, std::int64_t change);

/// "1,234,567".
std::string commaNumber(std::int64_t value);
/// "2.50B" from a billion on, a comma number below.
std::string amountText(TwoWordAmount amount);

}  // namespace kestrune
