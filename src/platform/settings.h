#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrune {

/// What the command line can set.
struct Settings {
    std::filesystem::path dataFolder;  ///< Empty: the platform keeps its state in memory only.
    std::string server;                ///< Scheme and host of the game server; empty for the built-in one.
    std::string playerId;              ///< Empty for the id that this data folder was given at its first sign-in.
    bool fullscreen = false;
    std::optional<int> language;  ///< To be written to the flag "Language".
    std::string storePage;
    std::string termsKorean;  ///< Where an address is empty, the game shows its own text of the terms.
    std::string termsEnglish;
    std::string supportMail;
    std::string supportSubject = "Kestrune support";
};

}  // namespace kestrune
