#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/scene/commands.h"
#include "battle/scene/game_scene2.h"
#include "drive/game/screen.h"
#include "late_profile.h"
#include "lobby/panels/menu_commands.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

constexpr Command kTraining{lobby::kMenu, static_cast<int>(lobby::MenuTag::StartTraining)};
constexpr Command kAdventure{lobby::kMenu, static_cast<int>(lobby::MenuTag::OpenAdventure)};
constexpr Command kLeave{battle::kMenuCallback2, static_cast<int>(battle::MenuTag::Leave)};

bool isBattling(const drive::Game& game) {
    const auto* scene = dynamic_cast<const battle::GameScene2*>(game.scene());
    return scene && scene->isPlaying();
}

bool canPress(const drive::Game& game, const Command& command) {
    return drive::pressableButton(game, command) != nullptr;
}

/// The slowest steps of the trips so far, into a battle and back to the lobby, in milliseconds.
struct SlowestSteps {
    double intoBattle = 0;
    double intoLobby = 0;
};

/// From the lobby's adventure panel into a training battle, a few seconds of it, and back by the pause menu.
void trip(drive::Game& game, SlowestSteps& slowest) {
    game.takeStats();
    game.press(kAdventure);
    if (!game.waitUntil(2, [&] { return canPress(game, kTraining); })) throw std::runtime_error("no training");
    game.press(kTraining);
    if (!game.waitUntil(10, [&] { return isBattling(game); })) throw std::runtime_error("no battle began");
    game.wait(3);
    slowest.intoBattle = std::max(slowest.intoBattle, game.takeStats().updateMilliseconds(1));
    game.back();
    if (!game.waitUntil(2, [&] { return canPress(game, kLeave); })) throw std::runtime_error("no pause menu");
    game.press(kLeave);
    if (!game.waitUntil(10, [&] { return canPress(game, kAdventure); })) throw std::runtime_error("no lobby");
    game.wait(0.5);
    slowest.intoLobby = std::max(slowest.intoLobby, game.takeStats().updateMilliseconds(1));
}

/// A hundred trips between the lobby and a battle, after one to warm up. No frame on the way, scene changes
/// included, should take over 50 ms, and the resident memory should grow by under 5 per cent.
void lobbyBattleTrips(benchmark::State& state) {
    const TemporaryFolder folder;
    drive::Game game({.dataFolder = folder.path(), .printsLog = false});
    lobby::writeLateProfile(game.profile());
    game.profile().SaveData(key::kTrainingFloors, 100'000);
    game.launch();
    game.wait(3);
    game.tap(kScreenCentre);
    if (!game.waitUntil(5, [&] { return canPress(game, kAdventure); })) return state.SkipWithError("no lobby");
    try {
        SlowestSteps warmUp;
        trip(game, warmUp);
        const double megabytes = drive::residentMegabytes();
        const int nodes = drive::countNodes(game);
        SlowestSteps slowest;
        int trips = 0;
        for (auto _ : state) {
            for (trips = 0; trips < 100; ++trips) trip(game, slowest);
        }
        state.counters["trips"] = trips;
        state.counters["into_battle_step_ms_max"] = slowest.intoBattle;
        state.counters["into_lobby_step_ms_max"] = slowest.intoLobby;
        state.counters["lobby_node_growth"] = drive::countNodes(game) - nodes;
        state.counters["memory_growth_pct"] = (drive::residentMegabytes() / megabytes - 1) * 100;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(lobbyBattleTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrune
