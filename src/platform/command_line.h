#pragma once

#include <optional>
#include <string>

#include "platform/settings.h"

namespace kestrune {

/// Either the settings to play with, or a message and the status to end with (0 after --help).
struct CommandLine {
    std::optional<Settings> settings;
    std::string message;
    int exitStatus = 0;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace kestrune
