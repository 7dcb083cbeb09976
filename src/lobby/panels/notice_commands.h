#pragma once

#include "engine/input/command.h"

namespace kestrune::lobby {

/// The back key takes a notice away, as a touch outside it would.
inline constexpr Dispatcher kDismiss{"Dismiss"};

enum class Notice {
    Help,     ///< The help of a page.
    Servant,  ///< A servant's word over the dimmed screen.
    Opening,  ///< What has just opened.
};

}  // namespace kestrune::lobby
