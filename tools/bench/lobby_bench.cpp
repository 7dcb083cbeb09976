/*
 * Measures one launched game in two phases, the way into the lobby and then a minute of idling
 * there. The late profile is written before the launch, so that the game starts with it. Stats are
 * taken and dropped just before each phase, to keep earlier frames out of its figures.
 */
#include <benchmark/benchmark.h>

#include "drive/game/game.h"
#include "late_profile.h"
#include "support/temporary_folder.h"

namespace kestrune::lobby {
namespace {

/// No step of the loader should take over 50 ms, and 99 idle frames in 100 at most 0.5 ms.
void lobbyEntryAndIdle(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        drive::Game game({.dataFolder = folder.path(), .printsLog = false});
        writeLateProfile(game.profile());
        game.launch();
        game.wait(3);
        game.takeStats();
        game.tap(kScreenCentre);
        if (!game.waitUntil(5, [&] { return game.log().contains("START storyNum = 200"); })) {
            return state.SkipWithError("the lobby did not open");
        }
        // A share of 1 picks the slowest step, where 0.5 and 0.99 below pick percentiles.
        state.counters["loader_step_ms_max"] = game.takeStats().updateMilliseconds(1);
        game.wait(1);
        game.takeStats();
        game.wait(60);
        const drive::FrameStats idle = game.takeStats();
        state.counters["idle_update_ms_p50"] = idle.updateMilliseconds(0.5);
        state.counters["idle_update_ms_p99"] = idle.updateMilliseconds(0.99);
        state.counters["draw_calls_max"] = static_cast<double>(idle.mostDrawCalls());
    }
}
BENCHMARK(lobbyEntryAndIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kestrune::lobby
