#pragma once

#include "lobby/panels/menu_commands.h"
#include "lobby/panels/shop_commands.h"

namespace kestrune::lobby {

/// The blessings have the tags below 1000 of the shop's dispatcher. Each `Raise` is the first of six rows.
enum class BlessingTag { PageB = 100, RaiseB = 101, RaiseG = 201, PageV = 300, RaiseV = 301 };

}  // namespace kestrune::lobby
