/*
 * Builds the surroundings of a desktop run; members that it doesn't name keep their defaults.
 */
#include "platform/surroundings.h"

#include <cstdlib>

#include "platform/desktop_notification.h"

namespace kestrune {
namespace {

constexpr float kFullVideoSeconds = 3;

std::string userLocale() {
    // This is the POSIX order of precedence, and a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

Surroundings Surroundings::desktop(UrlOpener openUrl) {
    return {.locale = userLocale(),
            .openUrl = std::move(openUrl),
            .notify = postDesktopNotification,
            .videoSeconds = kFullVideoSeconds};
}

}  // namespace kestrune
