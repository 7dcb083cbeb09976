/*
 * Splits the current time into calendar fields with the reentrant C calls, which fill the caller's
 * struct instead of a shared static one.
 */
#include "engine/core/clock.h"

namespace kestrune {

std::tm Clock::utc() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now());
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

std::tm SystemClock::local() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now());
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

}  // namespace kestrune
