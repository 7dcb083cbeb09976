#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kShopCallback{"ShopCallback"};

enum class ShopTag {
    ExchangeTab = 1000,
    FirstGoods = 1001,  ///< Plus the row.
    GoodsTab = 2000,
    FirstExchange = 4001,  ///< Two to a row: one lot, then ten.
    FirstKeyPack = 5001,   ///< Plus the pack. No row of the shop shows them.
};

}  // namespace kestrune::lobby
