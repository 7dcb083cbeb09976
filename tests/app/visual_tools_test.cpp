/*
 * Exercises the overlay with holes, the typing effect and the shake on a test stage, with
 * simulated touches and stepped time. The tests judge by results: the clicks that the scene
 * records, the quads drawn, the callbacks run and the positions of nodes.
 */
#include <gmock/gmock.h>

#include "app/ui/dimmed.h"
#include "app/ui/label_typing_effect.h"
#include "app/ui/shake.h"
#include "engine/nodes/scroll_view.h"
#include "support/stage_fixture.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

using VisualTools = StageFixture;

TEST_F(VisualTools, TheOverlayLetsTouchesThroughItsHolesOnly) {
    addButton(*scene, {200, 200}, {RecordingScene::kClick, 1});
    Dimmed& overlay = scene->add<Dimmed>(Dimmed::kZ).faded();
    // The hole runs from 200 to 220 with its edge included: the tap at 220 reaches the button,
    // while the one at 221 counts as outside.
    overlay.addStencilRect({200, 200, 20, 20});
    int outside = 0;
    overlay._onDimmedTouchCallback = [&](Dimmed& self, Vec2) {
        if (++outside == 2) self.removeFromParent();
    };

    tap({220, 220});
    tap({221, 220});
    EXPECT_THAT(scene->clicks, ElementsAre(1));
    overlay.hide();
    // A hidden overlay neither swallows nor counts this tap, so the button gets its second click.
    // The same tap after show() is the second outside one, and removes the overlay from within its
    // own callback.
    tap({180, 180});
    overlay.show();
    tap({180, 180});
    EXPECT_THAT(scene->clicks, ElementsAre(1, 1)) << "the touch that removes the overlay is still swallowed";
    EXPECT_EQ(outside, 2);
}

TEST_F(VisualTools, AnOverlayKeptForOneControlLetsNothingElseAnswerOrScrollInItsHoles) {
    auto& list = scene->add<ScrollView>(0, Axis::Vertical, Size{200, 200}, Size{200, 2000}).at({100, 100});
    addButton(list.content(), {100, 1900}, {RecordingScene::kClick, 1});
    // Over the list, and over a corner of the hole.
    addButton(*scene, {140, 140}, {RecordingScene::kClick, 2}, 1);
    Dimmed& overlay = scene->add<Dimmed>(Dimmed::kZ);
    overlay.addStencilRect({150, 150, 100, 100});
    overlay.keepHolesFor({RecordingScene::kClick, 1});

    // The first tap is in the hole, but button 2 lies on top there; the second is outside the
    // hole. The third alone meets the button that the hole is kept for.
    tap({160, 160});
    tap({100, 100});
    tap({230, 230});
    EXPECT_THAT(scene->clicks, ElementsAre(1));

    // The finger starts on the permitted button and leaves the hole upwards. Neither this drag nor
    // the wheel over the hole may move the list.
    touch(TouchPhase::Began, {230, 230});
    touch(TouchPhase::Moved, {230, 280});
    touch(TouchPhase::Moved, {230, 400});
    touch(TouchPhase::Ended, {230, 400});
    stage.post(WheelInput{{230, 230}, -3});
    wait(1);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_THAT(scene->clicks, ElementsAre(1)) << "a finger that has left the button presses nothing";

    overlay.hide();
    tap({160, 160});
    EXPECT_THAT(scene->clicks, ElementsAre(1, 2));
}

TEST_F(VisualTools, TheOverlayDarkensAllButItsHolesOnce) {
    Dimmed& overlay = scene->add<Dimmed>(Dimmed::kZ);
    overlay.addStencilRect({100, 100, 100, 100});
    overlay.addStencilRect({150, 150, 100, 100});
    overlay.addStencilRect({1270, -10, 20, 20});
    DrawList list;
    stage.draw(list);

    float area = 0;
    for (const Quad& quad : list.quads()) area += (quad[2].at.x - quad[0].at.x) * (quad[2].at.y - quad[0].at.y);
    // The first two holes overlap by 50 by 50, so they open 10000 + 10000 - 2500 = 17500. Of the
    // third, 10 by 10 lies on the screen. A spot darkened by two quads would count twice in the
    // sum.
    EXPECT_EQ(area, 1280 * 640 - 17500 - 100);
}

TEST_F(VisualTools, TypingTakesOneDelayForEachLetterAndANewRunEndsTheOld) {
    Label& label = scene->add<Label>(0, "", 20.f);
    std::vector<int> done;
    LabelTypingEffect::typeMessage(label, "first", {.onDone = [&] { done.push_back(1); }});
    steps(2);
    LabelTypingEffect::typeMessage(label, "가나다라 마바사아자", {.onDone = [&] { done.push_back(2); }});
    // The text has ten characters in 28 bytes, and its run ends at the twelfth step, so letters
    // are counted rather than bytes. The first run's callback never comes.
    steps(11);
    EXPECT_TRUE(done.empty());
    steps(1);
    EXPECT_THAT(done, ElementsAre(2));

    LabelTypingEffect::typeMessage(label, "", {.onDone = [&] { done.push_back(3); }});
    // An empty text is done before the call returns.
    EXPECT_THAT(done, ElementsAre(2, 3));
}

TEST_F(VisualTools, AShakeStaysNearTheOriginAndPutsItsNodeBack) {
    Group& node = scene->add<Group>(0).at({300, 300});
    for (const bool stoppedEarly : {false, true}) {
        node.run(Shake::actionWithDuration(0.4f, 8, 0));
        wait(0.2f);
        // While it runs, the shake sets positions around zero rather than around {300, 300}. The
        // second amplitude is 0, so y stays exactly 0. The old place comes back both when the time
        // runs out and when the action is stopped halfway.
        EXPECT_LE(std::abs(node.position().x), 8);
        EXPECT_EQ(node.position().y, 0);
        stoppedEarly ? node.stopActions() : wait(0.2f);
        EXPECT_EQ(node.position(), Vec2(300, 300));
    }
}

}  // namespace
}  // namespace kestrune
