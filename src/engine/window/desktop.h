#pragma once

#include <string>

namespace kestrune {

/// Hands the address to the player's browser or mail program. A failure is logged.
void openUrl(const std::string& url);

/// The code of the player's language, such as "ko"; "en" when the system names none.
std::string systemLanguage();

}  // namespace kestrune
