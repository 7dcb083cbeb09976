/*
 * Runs actions, ticks, pauses and scene changes by steps of a sixtieth of a second, and checks
 * when callbacks come and where nodes end up. The tests share one counter, to which `count` adds
 * 1. Where two callbacks must be told apart, the other adds 100, so a total of 102 shows who ran.
 */
#include <gmock/gmock.h>

#include "engine/nodes/bar.h"
#include "engine/time/actions.h"
#include "support/stage_fixture.h"

namespace kestrune {
namespace {

using namespace act;
using testing::ElementsAre;

enum class Name { First, Second };

class Time : public StageFixture {
protected:
    Group& node = scene->add<Group>(0);
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Time, ActionsEndExactlyOnTheirTargetsAndOnTime) {
    node.at({0.1, 0.7})
        .hidden()
        .run(sequence(together(moveTo(0.3f, {123.456, -7.1}), scaleTo(0.2f, 1.1f), fadeTo(0.1f, 50)), call(count)));
    // 0.3 s is 18 steps. The call must come in the very step that ends the longest of the three.
    steps(17);
    EXPECT_EQ(calls, 0);
    steps(1);
    EXPECT_EQ(calls, 1);
    // Compared exactly: summed shares of the way would miss these values by a little, so the end
    // has to set the target itself.
    EXPECT_EQ(node.position(), Vec2(123.456, -7.1));
    EXPECT_EQ(node.scale(), Vec2(1.1, 1.1));
    EXPECT_EQ(node.opacity(), 50);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Time, MovesCombineWithEachOtherAndWithOutsideMoves) {
    node.run(moveBy(1, {100, 0}));
    node.run(jumpBy(1, {}, 40));
    wait(0.5f);
    EXPECT_NEAR(node.position().y, 40, 0.01);
    // Each move adds its own share to wherever the node is: 50 so far, 1000 from outside and 50
    // more make 1100.
    node.setPosition(node.position() + Vec2{1000, 0});
    wait(0.5f);
    EXPECT_NEAR(node.position().x, 1100, 0.01);
    EXPECT_NEAR(node.position().y, 0, 0.01);
}

TEST_F(Time, RepeatsCarryTheirRemainderAndSurviveRoundsOfNoLength) {
    node.run(forever(after(0.025f, count)));
    // A round of no length uses up no time; the repeat must still let the step end.
    node.run(forever(delay(0)));
    node.run(repeat(3, after(-1, count)));
    wait(1);
    // 1 / 0.025 = 40 rounds, plus 3 from the repeat. If each round began afresh at a step, it
    // would take two steps and only 30 would fit.
    EXPECT_EQ(calls, 43);
}

TEST_F(Time, ASequenceThatStopsOrRemovesItsOwnNodeGoesNoFurther) {
    // The callback clears the list of actions from within one of them, so the sequence must not go
    // on to its next part.
    node.run(sequence(call([&] { node.stopActions(); }), call(count)));
    scene->add<Group>(0).run(sequence(removeSelf(), call(count)));
    steps(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(Time, AKeyedActionTakesThePlaceOfItsNamesakeOnly) {
    node.run(Name::First, after(0.1f, [&] { calls += 100; }));
    node.run(Name::Second, after(0.1f, count));
    node.run(Name::First, after(0.2f, count));
    wait(0.3f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Time, TicksKeepTheirRemainderAndReschedulingOnlySetsTheInterval) {
    node.schedule(Name::First, 0.13f, count);
    wait(13);
    // 13 / 0.13 = 100, though 0.13 s is no whole number of steps.
    EXPECT_EQ(calls, 100);

    wait(0.1f);
    // The new callback is not taken up, and the 0.1 s already waited counts towards the new 0.2 s.
    node.schedule(Name::First, 0.2f, [] { FAIL(); });
    wait(0.1f);
    EXPECT_EQ(calls, 101);
}

TEST_F(Time, ATickStoppedInMidFrameDoesNotRunAndAOneShotMayRearmItself) {
    node.scheduleEveryStep(Name::First, [&](float) { node.unschedule(Name::Second); });
    node.scheduleEveryStep(Name::Second, [](float) { FAIL(); });
    // The one-shot takes its own name again while it runs; clearing it away afterwards must not
    // remove the new one.
    scene->scheduleOnce(Name::First, 0.1f, [&] { scene->scheduleOnce(Name::First, 0.1f, count); });
    wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, TheTimeScaleStretchesStepsAndAddsNone) {
    int everyStep = 0;
    node.scheduleEveryStep(Name::First, [&](float) { ++everyStep; });
    node.schedule(Name::Second, 0.01f, count);
    stage.setTimeScale(2);
    steps(60);
    EXPECT_EQ(everyStep, 60);
    // 60 steps at double speed are 2 s, which holds 200 ticks of 0.01 s: several ticks may fall in
    // one step.
    EXPECT_EQ(calls, 200);
}

TEST_F(Time, PausingANodeSparesItsChildrenAndPausingTheEngineSparesTouches) {
    node.run(after(0.1f, [&] { calls += 100; }));
    node.add<Group>(0).schedule(Name::First, 0.5f, count);
    node.setPaused(true);
    wait(0.5f);
    EXPECT_EQ(calls, 1);

    addButton(*scene, {100, 100}, {RecordingScene::kClick, 7});
    stage.pause();
    // Pauses are not counted: the one resume() below ends both.
    stage.pause();
    wait(1);
    tap({100, 100});
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(scene->clicks, ElementsAre(7));

    stage.resume();
    node.setPaused(false);
    wait(0.5f);
    EXPECT_EQ(calls, 102);
}

TEST_F(Time, ANodeThatKeepsTimeRunsUnderThePauseWithoutItsChildren) {
    node.keepTimeWhilePaused();
    node.run(after(0.1f, count));
    node.schedule(Name::First, 0.5f, count);
    node.add<Group>(0).run(after(0.1f, [&] { calls += 100; }));
    stage.pause();
    wait(1);
    // One from the action and two from the ticks at 0.5 s and 1 s; the child's 100 waits for the
    // resume.
    EXPECT_EQ(calls, 3);
    stage.resume();
    wait(0.1f);
    EXPECT_EQ(calls, 103);
}

TEST_F(Time, OnlyTheSceneOnStageRunsAndTheLastRequestWins) {
    node.scheduleEveryStep(Name::First, [&](float) { calls += 100; });
    const auto passedOver = std::make_shared<RecordingScene>();
    const auto chosen = std::make_shared<RecordingScene>();
    chosen->run(after(0.1f, count));
    stage.replaceScene(passedOver);
    stage.replaceScene(chosen);
    // A replacement waits for the next step, so the old scene is still on stage here, yet its tick
    // never runs again.
    EXPECT_EQ(stage.scene(), scene.get());
    wait(0.2f);
    EXPECT_EQ(stage.scene(), chosen.get());
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, ABarStaysWithinItsEnds) {
    Bar& bar = scene->add<Bar>(0, "");
    // NAN fails every comparison, so a plain clamp could let it through. The last pair leaves the
    // bar at 40, from where the fill below is halfway at 50.
    for (const auto& [given, kept] : {std::pair{-5.f, 0.f}, {250.f, 100.f}, {NAN, 0.f}, {40.f, 40.f}}) {
        EXPECT_EQ(bar.filled(given).percent(), kept);
    }
    bar.run(fillTo(1, 60));
    wait(0.5f);
    EXPECT_NEAR(bar.percent(), 50, 0.01);
}

}  // namespace
}  // namespace kestrune
