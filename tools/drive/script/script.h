#pragma once

#include <iosfwd>

#include "drive/game/game.h"

namespace kestrune::drive {

/// Also the driver's exit statuses.
enum class Status { Passed = 0, Failed = 1, NotUnderstood = 2 };

/// Runs scripts on a game, line by line. The first line that goes wrong is reported to `out` and ends the run.
class Script {
public:
    Script(Game& played, std::ostream& output) : game(played), out(output) {}

    Game& game;
    std::ostream& out;

    /// `file` names the lines in messages, and is what their includes are relative to.
    Status run(std::istream& lines, const std::filesystem::path& file);
    Status runFile(const std::filesystem::path& file);

    /// Runs a file as part of the line that is running.
    void include(const std::filesystem::path& file);

private:
    struct Place {
        std::filesystem::path file;
        int line = 0;
    };

    void runLines(std::istream& lines, const std::filesystem::path& file);
    Status reporting(const std::function<void()>& work);

    std::vector<Place> places_;  ///< The line that is running, after those that included it.
};

}  // namespace kestrune::drive
