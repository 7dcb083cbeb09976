#pragma once

#include <string>

namespace kestrune {

/// Hands the address to the player's browser or mail program. A failure is logged.
void openUrl(const std::string& url);

}  // namespace kestrune
