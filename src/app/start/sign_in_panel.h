#pragma once

#include "app/ui/ui.h"

namespace kestrune {

/// The choice between playing as a guest and signing in. Returns its layer, hidden.
Layer& SigninList(Ui ui);

}  // namespace kestrune
