/*
 * Turns the command line into settings and runs the game with them in one window. `main` parses
 * first, so --help or a bad option ends the program before `play` opens anything. A failure to
 * start reaches `main` as a `std::runtime_error` and becomes a message and an exit status.
 */
#include <cstdlib>
#include <iostream>

#include "app/game_application.h"
#include "engine/window/desktop.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "game/scenes.h"
#include "platform/command_line.h"

namespace kestrune {
namespace {

/// Throws `std::runtime_error`, with a message for the player, when the game cannot start.
void play(const Settings& settings) {
    // Opened before the window, so that a launch on a folder already in use ends with the message
    // and no window.
    std::optional<KeyValueStore> store = KeyValueStore::open(settings.dataFolder);
    if (!store) {
        throw std::runtime_error("The game is already running on " + settings.dataFolder.string() +
                                 ". Close it, or name another folder with --data.");
    }
    Window window({.title = kWindowTitle, .fullscreen = settings.fullscreen});
    SystemClock clock;
    SystemChance chance;
    Surroundings surroundings = Surroundings::desktop(openUrl);
    // Locals are destroyed in reverse order, so the game goes while the store, clock, chance and
    // surroundings it was given still exist.
    GameApplication game({settings, *store, clock, chance, surroundings, openAudioDevice, gameScenes()});
    runMainLoop(window, game, [&game] { game.platform().activity().update(); });
}

}  // namespace
}  // namespace kestrune

int main(int argc, char** argv) {
    const auto [settings, message, exitStatus] = kestrune::parseCommandLine(argc, argv);
    if (!settings) {
        (exitStatus == EXIT_SUCCESS ? std::cout : std::cerr) << message;
        return exitStatus;
    }
    try {
        kestrune::play(*settings);
    } catch (const std::runtime_error& error) {
        std::cerr << "kestrune: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
