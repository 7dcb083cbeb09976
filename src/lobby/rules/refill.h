#pragma once

#include "engine/core/numbers.h"
#include "lobby/rules/goods.h"
#include "profile/stats/experience.h"

namespace kestrune::lobby {

/// Where `key::kShopPurchases` counts today's refills of the action points.
inline constexpr int kRefillsTodayIndex = 35;

/// The day's first refill is paid with a video.
constexpr bool isFreeRefill(int refillsToday) {
    return refillsToday < 1;
}

constexpr Goods refillPrice(int refillsToday) {
    return {Good::Gems, clampToInt(50.0 * refillsToday)};
}

}  // namespace kestrune::lobby
