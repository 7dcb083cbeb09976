#pragma once

#include <string>

#include "platform/surroundings.h"

namespace kestrune {

/// The machine that the game runs on.
class Device {
public:
    explicit Device(const Surroundings& surroundings) : surroundings_(surroundings) {}

    /// The language of the locale in lower case: "ko" for "ko_KR.UTF-8", and "en" where the locale names none.
    std::string languageCode() const;
    /// Hands an address to the browser or the mail program. An empty one opens nothing.
    void openUrl(const std::string& url) const;

private:
    const Surroundings& surroundings_;
};

}  // namespace kestrune
