#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace kestrune {

/// Truncates towards zero and stops at the ends of the int range; NaN gives 0.
template <class Number>
constexpr int clampToInt(Number value) {
    using Limits = std::numeric_limits<int>;
    const auto wide = static_cast<double>(value);
    return wide == wide ? static_cast<int>(std::clamp<double>(wide, Limits::min(), Limits::max())) : 0;
}

/// The sum, stopping at the ends of the int range.
constexpr int addClamped(int value, int amount) {
    return clampToInt(static_cast<long long>(value) + amount);
}

/// How much of `whole` is `part`; 0 when there is no whole.
constexpr float percentOf(float part, float whole) {
    return whole > 0 ? part / whole * 100 : 0;
}

/// The row of an enumerator in its table.
template <class Enum>
constexpr std::size_t rowOf(Enum value) {
    static_assert(std::is_enum_v<Enum>);
    return static_cast<std::size_t>(value);
}

}  // namespace kestrune
