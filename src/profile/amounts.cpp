/*
 * Adds to amounts split into billions and a rest, and writes numbers as text.
 */
#include "profile/amounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/numbers.h"

namespace kestrune {

TwoWordAmount plus(TwoWordAmount amount, std::int64_t change) {
    constexpr int kMaxHigh = std::numeric_limits<int>::max();
    // Holding the change within this keeps the sum inside 64 bits, yet a credit this large still
    // reaches the cap.
    constexpr std::int64_t kMaxChange = (kMaxHigh + std::int64_t{2}) * kBillion;
    const std::int64_t sum = amount.low + std::clamp(change, -kMaxChange, kMaxChange);
    if (change >= 0 && sum >= kBillion) {
        // For 1 billion + 600,000,000 and a credit of 2,500,000,000 the sum is 3,100,000,000,
        // which leaves low 100,000,000 and high 1 + 3 = 4.
        const std::int64_t high = amount.high + sum / kBillion;
        if (high > kMaxHigh) return {kBillion - 1, kMaxHigh};
        return {static_cast<int>(sum % kBillion), static_cast<int>(high)};
    }
    // Taking 500 from 3 billion + 200 gives -300, so one billion is borrowed: low 999,999,700 and
    // high 2.
    if (change < 0 && sum < 0 && amount.high > 0) return {clampToInt(sum + kBillion), amount.high - 1};
    return {clampToInt(sum), amount.high};
}

std::string commaNumber(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Going from the right leaves the places still to come unshifted. In "-123456" a comma goes in
    // at 4, and the next place, 1, is no longer past the first digit.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string amountText(TwoWordAmount amount) {
    if (amount.high < 1) return commaNumber(amount.low);
    return fmt::format("{:.2f}B", static_cast<float>(amount.low) / kBillion + static_cast<float>(amount.high));
}

}  // namespace kestrune
