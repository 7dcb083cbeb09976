#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kestrune {

using TextArgument = std::variant<long long, double, std::string_view>;

/// Fills a printf format that came from a file. When its fields do not fit the arguments, the text comes back raw.
std::string formatText(std::string_view format, std::initializer_list<TextArgument> arguments);

/// Whether `text` could have come from `format`, its fields matching anything.
bool matchesFormat(std::string_view text, std::string_view format);

}  // namespace kestrune
