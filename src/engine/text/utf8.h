#pragma once

#include <string>
#include <string_view>

namespace kestrune {

inline constexpr char32_t kReplacementLetter = U'\uFFFD';

/// The letters of a text. Each byte that belongs to no sound sequence gives one replacement letter.
std::u32string decodeUtf8(std::string_view text);

}  // namespace kestrune
