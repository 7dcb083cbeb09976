/*
 * Reads the command line, sets up one game on a data folder, runs the scripts on it in order and
 * returns the outcome as the exit code. The scripts share the game, so each goes on where the one
 * before left it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/script/script.h"
#include "support/temporary_folder.h"

int main(int argc, char** argv) try {
    using namespace kestrune;
    using drive::Status;

    std::filesystem::path dataFolder;
    bool showsWindow = false;
    std::vector<std::string> files;
    CLI::App options("Plays Kestrune from a script, on a virtual clock; see docs/driver.md.", "kestrune-drive");
    options.failure_message(CLI::FailureMessage::help);
    options.add_option("--data", dataFolder, "Where the game is saved (default: a fresh folder)")->option_text("DIR");
    options.add_flag("--window", showsWindow, "Show the run, at real speed");
    options.add_option("SCRIPT", files, "Run one after the other (default: standard input)");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an error, with exit code 0. Other codes of the
        // library are replaced by the driver's own status.
        return options.exit(error) == 0 ? EXIT_SUCCESS : static_cast<int>(Status::NotUnderstood);
    }

    // Declared before the game and so destroyed after it, which keeps the folder object alive
    // until the game has closed its store.
    std::optional<TemporaryFolder> freshFolder;
    if (dataFolder.empty()) dataFolder = freshFolder.emplace().path();
    drive::Game game({.dataFolder = dataFolder, .showsWindow = showsWindow});
    drive::Script script(game, std::cout);

    Status status = files.empty() ? script.run(std::cin, "<stdin>") : Status::Passed;
    for (const std::string& file : files) {
        // The first script that does not pass sets the status, and those after it are skipped.
        if (status == Status::Passed) status = script.runFile(file);
    }
    return static_cast<int>(status);
} catch (const std::exception& fault) {
    // A game that cannot start, or a data folder that cannot be made, fails the run with its reason.
    std::cerr << "kestrune-drive: " << fault.what() << '\n';
    return static_cast<int>(kestrune::drive::Status::Failed);
}
