#pragma once

#include "app/ui/ui.h"

namespace kestrune::lobby {

/// Four slides that take turns on the home screen; each opens its page of the events.
void addEventBanner(Ui ui);

}  // namespace kestrune::lobby
