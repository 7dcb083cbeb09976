#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kServantBuy{"ServantBuy"};

/// 0..5 are the cards.
enum class SummonTag {
    Free = 11,
    Video = 12,
    SixTickets = 66,  ///< The third button of the ticket dialog.
};

}  // namespace kestrune::lobby
