/*
 * Builds the settings from defaults and options, or a message and an exit status when the game
 * should not start. `declareOptions` hands CLI11 references into a local `Settings`, which parsing
 * fills, and the validators rewrite or refuse a value before it is stored. Errors and --help both
 * leave the parser as exceptions and become the message.
 */
#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <map>
#include <sstream>

namespace kestrune {
namespace {

/// The values of the flag "Language".
const std::map<std::string, int> kLanguages{{"ko", 1}, {"en", 2}, {"ja", 3}, {"zh", 4}};

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. HOME decides next, and
    // without it the folder lies under the current directory.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "kestrune";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/kestrune";
}

/// Brings "host:8080/" into the form "http://host:8080". Gives what is wrong with the address, or "".
std::string normaliseServer(std::string& address) {
    if (address.find("://") == std::string::npos) address = "http://" + address;
    while (address.ends_with('/')) address.pop_back();
    return address.starts_with("http://") || address.starts_with("https://") ? "" : "expected an http or https address";
}

std::string refuseEmpty(const std::string& value) {
    return value.empty() ? "must not be empty" : "";
}

// The options keep references to `settings`, so it must stay alive and in place until parsing is
// done.
void declareOptions(CLI::App& app, Settings& settings) {
    const auto text = [&](const char* name, auto& value, const char* kind, const char* help) {
        return app.add_option(name, value, help)->option_text(kind);
    };
    text("--data", settings.dataFolder, "DIR", "Where the game is saved (default: $XDG_DATA_HOME/kestrune)")
        ->check(refuseEmpty);
    text("--server", settings.server, "URL", "The game server's host (default: the built-in server)")
        ->transform(CLI::Validator(normaliseServer, ""));
    text("--player-id", settings.playerId, "ID", "Who signs in (default: an id kept in the data folder)");
    app.add_flag("--fullscreen", settings.fullscreen, "Start in full screen");
    // The transformer takes a name in any case or one of the numbers itself: "KO" and "1" both
    // give 1, while "fr" is an error.
    text("--language", settings.language, "CODE", "ko, en, ja or zh, or 1 to 4; kept for later runs")
        ->transform(CLI::CheckedTransformer(kLanguages, CLI::ignore_case));
    text("--store-page", settings.storePage, "URL", "The page that the update and review buttons open");
    text("--terms-ko", settings.termsKorean, "URL", "The Korean terms (default: the game's own text)");
    text("--terms-en", settings.termsEnglish, "URL", "The English terms (default: the game's own text)");
    text("--support-mail", settings.supportMail, "ADDRESS", "Where the contact button writes to");
    text("--support-subject", settings.supportSubject, "TEXT", "The subject of that mail");
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    // Set before parsing, so the default stands unless --data replaces it.
    Settings settings{.dataFolder = defaultDataFolder()};
    CLI::App app("Kestrune, a side-view action role-playing game.", "kestrune");
    app.failure_message(CLI::FailureMessage::help);
    declareOptions(app, settings);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream message;
        // Both of CLI11's streams are the same one here, so help and error texts alike land in
        // `message`. Its various error codes are then reduced to EXIT_FAILURE.
        const int status = app.exit(error, message, message);
        return {.message = message.str(), .exitStatus = status == 0 ? EXIT_SUCCESS : EXIT_FAILURE};
    }
    return {.settings = std::move(settings)};
}

}  // namespace kestrune
