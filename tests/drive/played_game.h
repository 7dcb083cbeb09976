#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "drive/script/script.h"
#include "support/temporary_folder.h"

namespace kestrune::drive {

/// The game's scenes, begun at the lobby rather than at the logo.
inline SceneMakers lobbyFirst() {
    SceneMakers scenes = gameScenes();
    scenes.start = scenes.lobby;
    return scenes;
}

/// A game in a fresh folder, played by scripts that stand in the test.
class PlayedGame {
public:
    explicit PlayedGame(SceneMakers scenes = gameScenes(), std::string server = "",
                        std::filesystem::path assetFolder = buildAssetFolder())
        : game({.dataFolder = folder.path(),
                .printsLog = false,
                .scenes = std::move(scenes),
                .server = std::move(server),
                .assetFolder = std::move(assetFolder)}) {}

    /// Leaves what the script printed in `output`.
    Status run(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream printed;
        const Status status = Script(game, printed).run(lines, "test");
        output = printed.str();
        return status;
    }

    testing::AssertionResult passes(const std::string& script) {
        return run(script) == Status::Passed ? testing::AssertionSuccess() : testing::AssertionFailure() << output;
    }

    TemporaryFolder folder;
    Game game;
    std::string output;
};

}  // namespace kestrune::drive
