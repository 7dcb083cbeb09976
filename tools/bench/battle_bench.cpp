#include <benchmark/benchmark.h>

#include "drive/game/screen.h"
#include "engine/scene/director.h"
#include "support/battle_field.h"

namespace kestrune::battle {
namespace {

/// A knight with a servant, strong enough never to fall on the first floors.
void train(ProfileStore profile) {
    profile.SaveData(key::kKnightLevel, 60, knightNumber(KnightKind::Wren));
    profile.SaveData(key::kServantId, 1, 1);
    profile.SaveData(key::kServantLevel, 10, 1);
    profile.SaveData(key::kServantStar, 1, 1);
    profile.SaveData(key::kPartyServant, 1, 0);
}

/// Fills both pools again. The monsters are of many kinds, and die after a few dozen hits.
void crowd(GameScene2& scene) {
    Chance& chance = scene.app.chance;
    while (Enemy2* enemy = scene.enemyPool.firstFree()) {
        const MonsterKind kind = 1 + chance.below(88);
        MonsterStatBlock stats = spawnStats(kind, false, scene.stage);
        stats.gf_monsterHP = 40 * scene.hero.stats.knight.knight_attack;
        enemy->launch(kind, false, stats, {chance.between(500, 1250) - scene.flow.gf_bgPosition, 160});
    }
    while (scene.bulletPool.firstFree()) {
        scene.fire({.kind = BulletKind::Hero, .start = {260, chance.between(160, 400)}, .motion = {29, 0}});
    }
}

/// One step with thirty monsters and thirty shots. The budget for p99_ms is 1.0.
void crowdedBattle(benchmark::State& state) {
    BattleField field;
    field.startEmpty();
    field.scene().hero.gb_shooting = true;
    field.game.takeStats();
    for (auto _ : state) {
        field.healHero();
        crowd(field.scene());
        field.game.step();
    }
    const drive::FrameStats stats = field.game.takeStats();
    state.counters["p99_ms"] = stats.updateMilliseconds(0.99);
    state.counters["draw_calls"] = static_cast<double>(stats.mostDrawCalls());
}
BENCHMARK(crowdedBattle)->Iterations(60 * kStepsPerSecond)->Unit(benchmark::kMillisecond);

/// The first block of floors on auto, up to its result. The budget for times_real_speed is 100 or more.
void ordinaryFight(benchmark::State& state) {
    BattleField field;
    train(field.saved());
    field.start();
    field.game.press({kAutoButton, 0});
    field.game.takeStats();
    for (auto _ : state) field.game.waitUntil(600, [&] { return field.scene().isEnding(); });
    if (!field.scene().flow.runComplete) return state.SkipWithError("the block was not cleared");
    const double seconds = static_cast<double>(field.game.takeStats().frames()) / kStepsPerSecond;
    state.counters["times_real_speed"] = {seconds, benchmark::Counter::kIsRate};
}
BENCHMARK(ordinaryFight)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The fewest nodes seen in the next minute, which leaves out monsters and sparks that happen to be there.
double restingNodes(drive::Game& game) {
    int fewest = drive::countNodes(game);
    for (int look = 0; look < 240; ++look) {
        game.wait(0.25);
        fewest = std::min(fewest, drive::countNodes(game));
    }
    return fewest;
}

/// An hour of training, after a minute to warm up. The budget for either growth is 5 per cent.
void hourOfTraining(benchmark::State& state) {
    BattleField field;
    train(field.saved());
    field.saved().set(flag::kRepeatMode, true);
    field.saved().SaveData(key::kTrainingFloors, 5000);
    field.start();
    const double nodes = restingNodes(field.game);
    const double megabytes = drive::residentMegabytes();
    for (auto _ : state) field.game.wait(3600);
    if (!dynamic_cast<GameScene2*>(field.game.scene()) || field.scene().isEnding()) {
        return state.SkipWithError("the training ended early");
    }
    state.counters["floors"] = 5000 - field.saved().LoadData(key::kTrainingFloors);
    state.counters["node_growth_pct"] = (restingNodes(field.game) / nodes - 1) * 100;
    state.counters["memory_growth_pct"] = (drive::residentMegabytes() / megabytes - 1) * 100;
}
BENCHMARK(hourOfTraining)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrune::battle
