#pragma once

#include <string>
#include <string_view>

namespace kestrune {

/// Base64 with the standard alphabet and padding.
std::string qeloSaveData(std::string_view bytes);

/// Decodes as far as the first character outside the alphabet.
std::string qeloParseData(std::string_view text);

}  // namespace kestrune
