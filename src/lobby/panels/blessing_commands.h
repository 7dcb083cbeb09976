#pragma once

#include "lobby/panels/menu_commands.h"

namespace kestrune::lobby {

/// The blessings share the shop's dispatcher, and have its tags below 1000.
inline constexpr Dispatcher kShop{"ShopCallback"};

/// Each `Raise` is the first of six rows.
enum class BlessingTag { PageB = 100, RaiseB = 101, RaiseG = 201, PageV = 300, RaiseV = 301 };

}  // namespace kestrune::lobby
