#pragma once

#include "lobby/rules/goods.h"

namespace kestrune::lobby {

inline constexpr int kTapLotteryDraws = 1000;

/// What falls from the goddess in the background when she is tapped: one of this good, or nothing.
constexpr Good tapPrize(int draw) {
    if (draw == 4 || draw == 799) return Good::Gems;
    return draw >= 10 && draw <= 499 ? Good::Gold : Good::None;
}

}  // namespace kestrune::lobby
