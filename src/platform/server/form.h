#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// The decoded value of `name` in an address's query; empty when it has none.
std::string queryValue(std::string_view url, std::string_view name);

/// An uploaded record as a JSON object: the id and the quoted values become strings, and every other a number.
/// Nothing when one of those is no number.
std::optional<Json::Value> readRecord(std::string_view body);

}  // namespace kestrune
