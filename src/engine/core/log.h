#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace kestrune {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log to `sink`, or back to standard error when it is empty. The log belongs to the main thread.
void setLogSink(LogSink sink);

void logFormatted(fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logFormatted(format, fmt::make_format_args(arguments...));
}

/// Notes an asset that was asked for and is absent, damaged or empty; `kind` is "picture", "sound" and the like.
/// Each is logged once.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported since the process began or the last `forgetMissingAssets`, as "kind name".
const std::set<std::string>& missingAssets();
/// For a process that plays several games, each of which answers for its own assets.
void forgetMissingAssets();

}  // namespace kestrune
