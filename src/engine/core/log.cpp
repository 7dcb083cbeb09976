/*
 * Formats log lines and hands them to one process-wide sink or to standard error. It also keeps
 * the set of missing assets, which serves both as the record and as the guard against repeats.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace kestrune {
namespace {

LogSink currentSink;
std::set<std::string> missing;

}  // namespace

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

void logFormatted(fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    if (currentSink) return currentSink(line);
    std::fputs((line + '\n').c_str(), stderr);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
    // Only a new entry is logged, so after `forgetMissingAssets` the same asset is logged again.
    if (isNew) logLine("missing {}", *entry);
}

const std::set<std::string>& missingAssets() {
    return missing;
}

void forgetMissingAssets() {
    missing.clear();
}

}  // namespace kestrune
