/*
 * Derives a language code from the locale, and passes addresses on to the opener in
 * `surroundings_` if one is set.
 */
#include "platform/device.h"

#include <cctype>

#include "engine/core/log.h"

namespace kestrune {

std::string Device::languageCode() const {
    // Without a separator `find_first_of` gives npos, and the whole locale is kept.
    std::string code = surroundings_.locale.substr(0, surroundings_.locale.find_first_of("_-.@"));
    // `std::tolower` is undefined for negative values, which a plain char can hold; hence the
    // cast.
    for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

void Device::openUrl(const std::string& url) const {
    if (url.empty()) return logLine("open URL: no address is set");
    logLine("open URL: {}", url);
    if (surroundings_.openUrl) surroundings_.openUrl(url);
}

}  // namespace kestrune
