#pragma once

#include "drive/script/commands.h"

namespace kestrune::drive {

/// Reads what follows the word `print`.
Deed parsePrint(Script& script, Words& words);

}  // namespace kestrune::drive
