#include <benchmark/benchmark.h>

#include "drive/game/game.h"
#include "profile/first_profile.h"
#include "profile/unit_inventory.h"
#include "support/temporary_folder.h"

namespace kestrune::lobby {
namespace {

/// Everything is unlocked, and both inventories are full.
void writeLateProfile(ProfileStore profile) {
    writeFirstProfile(profile);
    profile.set(flag::kStory, 200);
    profile.set(flag::kReview, 5);
    profile.SaveData(key::kAccountLevel, 80);
    for (const UnitTraits* traits : {&kServantTraits, &kArtifactTraits}) {
        UnitInventory inventory(profile, *traits);
        for (int slot = 1; slot <= kInventorySlots; ++slot)
            inventory.put(slot, {.id = slot % 6 + 31, .level = slot % 30 + 1});
        inventory.save(profile);
    }
    for (int slot = 0; slot < kPartySize; ++slot) {
        profile.SaveData(key::kPartyKnight, slot, slot);
        for (const key::Name name : {key::kKnightLevel, key::kKnightStar}) profile.SaveData(name, 1, slot + 1);
    }
}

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
