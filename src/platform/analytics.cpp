/*
 * Turns each analytics call into one log line.
 */
#include "platform/analytics.h"

#include "engine/core/log.h"

namespace kestrune {

void Analytics::init() const {
    logLine("analytics: ready");
}

void Analytics::setUserId(std::string_view id) const {
    logLine("analytics: user {}", id);
}

void Analytics::setUserProperty(std::string_view name, std::string_view value) const {
    logLine("analytics: property {} = {}", name, value);
}

void Analytics::logEvent(std::string_view name, std::initializer_list<Parameter> parameters) const {
    std::string details;
    // Each parameter brings its own leading comma: `start` with `level` = 3 logs as "event start,
    // level = 3", and without parameters the line ends after the name.
    for (const Parameter& parameter : parameters) details += fmt::format(", {} = {}", parameter.name, parameter.value);
    logLine("analytics: event {}{}", name, details);
}

}  // namespace kestrune
