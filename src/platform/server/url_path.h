#pragma once

#include <string_view>

namespace kestrune {

/// "/a/b.php" of "http://host/a/b.php?c=d"; empty when the address has no path.
constexpr std::string_view urlPath(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    url = url.substr(0, url.find_first_of("?#"));
    if (const auto scheme = url.find(kSchemeEnd); scheme != url.npos) url.remove_prefix(scheme + kSchemeEnd.size());
    const auto slash = url.find('/');
    return slash == url.npos ? std::string_view() : url.substr(slash);
}

}  // namespace kestrune
