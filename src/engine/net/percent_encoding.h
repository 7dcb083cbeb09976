#pragma once

#include <string>
#include <string_view>

namespace kestrune {

/// Escapes every byte but the unreserved characters of RFC 3986.
std::string percentEncode(std::string_view text);

/// Undoes `percentEncode`. A "%" that starts no escape stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace kestrune
