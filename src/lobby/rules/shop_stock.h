#pragma once

#include <span>

#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// A row of the shop: what it shows is what it takes and gives.
struct Trade {
    Goods gets;
    Goods pays;
    const char* nameKey;
    const char* descriptionKey = nullptr;  ///< Without one the row shows its amount.

    constexpr Trade times(int lots) const {
        return {{gets.kind, gets.amount * lots}, {pays.kind, pays.amount * lots}, nameKey, descriptionKey};
    }
};

/// One currency for another. Each row has two buttons, for one lot and for ten.
std::span<const Trade> exchangeList();
inline constexpr int kBulkLots = 10;
/// What the exchange's button 0, 1, 2... trades, counted row by row.
Trade exchangeOf(int button);

/// Enchant items and summon stones, one at a time.
std::span<const Trade> goodsList();

/// Keys for gems, more of them the larger the pack.
std::span<const Trade> keyPacks();

}  // namespace kestrune::lobby
