/*
 * Compile-time colour constants for labels and tints, inline so that the files which include them
 * share one definition of each.
 */
#pragma once

#include "engine/core/geometry.h"

namespace kestrune {

inline constexpr Color kYellow{255, 222, 0};
inline constexpr Color kGreen{102, 255, 0};
inline constexpr Color kOrange{251, 148, 0};
inline constexpr Color kAmber{255, 192, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{71, 165, 253};
inline constexpr Color kPurple{234, 104, 255};
inline constexpr Color kGrey{176, 176, 176};

}  // namespace kestrune
