#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kServantBuy{"ServantBuy"};

enum class SummonTag {
    SixTickets = 66,  ///< The third button of the ticket dialog.
};

}  // namespace kestrune::lobby
