/*
 * Times two loads on an AssetStage: sprites that keep moving and labels that keep changing. Each
 * benchmark takes its number of nodes from Arg and builds them before the timed loop, so that only
 * the updates and the draw list count.
 */
#include <benchmark/benchmark.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/time/actions.h"
#include "support/asset_stage.h"

namespace kestrune {
namespace {

/// A step and its draw list, with every sprite on screen and moved by an action. The budget is 0.3 ms.
void movingSprites(benchmark::State& state) {
    AssetStage bench;
    bench.write("pictures.json", R"({"Shot.png": [32, 32]})");
    bench.writePng("Shot.png", {});
    for (int i = 0; i < state.range(); ++i) {
        // Starting points and ways are matched to keep sprites in view: x begins within 100 to
        // 1180 and moves by up to 100, so it stays within 0 to 1280, and y within 0 to 640.
        const Vec2 way{bench.chance.between(-100, 100), bench.chance.between(-100, 100)};
        const float seconds = bench.chance.between(0.5, 2);
        bench.scene->add<Sprite>(0, "Shot.png")
            .at({bench.chance.between(100, 1180), bench.chance.between(100, 540)})
            .running(act::forever(act::sequence(act::moveBy(seconds, way), act::moveBy(seconds, way * -1))));
    }
    for (auto _ : state) {
        bench.step(1);
        if (std::ssize(bench.drawn()) != state.range()) state.SkipWithError("some sprites were not drawn");
    }
}
BENCHMARK(movingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

/// Outlined counters that all change in each step.
void countingLabels(benchmark::State& state) {
    AssetStage bench;
    std::vector<Label*> labels;
    labels.reserve(state.range());
    for (int i = 0; i < state.range(); ++i) {
        labels.push_back(&bench.scene->add<Label>(0, AssetStage::kFont, 18).at(kScreenCentre).outlined(1));
    }
    for (auto _ : state) {
        // A random number of up to six digits will hardly ever repeat the label's last text, so
        // the change is real work.
        for (Label* label : labels) label->setText(std::to_string(bench.chance.below(1'000'000)));
        benchmark::DoNotOptimize(bench.drawn());
    }
}
BENCHMARK(countingLabels)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
