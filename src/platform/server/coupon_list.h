#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrune {

/// The use count that `code` starts from, or nothing when it is not listed. The list is a text file with one code a
/// line, each followed by its count unless that is 0. A list that is absent is empty.
std::optional<int> listedUseCount(const std::filesystem::path& list, std::string_view code);

}  // namespace kestrune
