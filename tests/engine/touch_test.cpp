/*
 * Posts touches, keys and wheel turns to a stage, and reads from the recording scene what its
 * buttons heard. Posted input waits in the stage until a step handles it. Buttons are told apart
 * by the number given with kClick, so the list of clicks shows which one took a touch.
 */
#include <gmock/gmock.h>

#include "engine/nodes/scroll_view.h"
#include "support/stage_fixture.h"

namespace kestrune {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Dispatcher kClick = RecordingScene::kClick;
constexpr Dispatcher kHold = RecordingScene::kHold;
constexpr Vec2 kHere{200, 200};

using Touches = StageFixture;

TEST_F(Touches, ChildrenStartAtTheCornerAndALayerScalesAboutItsCentre) {
    Layer& layer = scene->add<Layer>(0).at({10, 0}).scaled(0.5f);
    Button& button = addButton(layer, {140, 120}, kClick);
    const Group& child = button.add<Group>(0).at({0, 100});
    // The layer shrinks about (640, 320) and sits 10 to the right, which takes the button's centre
    // from (140, 120) to (400, 220). Its side of 100 becomes 50, so the corner is at (375, 195).
    EXPECT_EQ(button.screenBox(), (Rect{375, 195, 50, 50}));
    EXPECT_EQ(child.toScreen().origin, Vec2(375, 245));

    button.setRotation(90);
    EXPECT_NEAR(child.toScreen().origin.x, 425, 0.01) << "the top left corner turns clockwise";
    EXPECT_NEAR(child.toScreen().origin.y, 245, 0.01);
}

TEST_F(Touches, TheLastDrawnButtonThatCanBePressedTakesTheTouch) {
    addButton(*scene, kHere, {kClick, 1}, 1);
    addButton(*scene, kHere, {kClick, 2}, 1).faded();
    addButton(*scene, kHere, {kClick, 3}, 0);
    addButton(*scene, kHere, {kClick, 4}, 2).disabled();
    addButton(scene->add<Layer>(2).hidden(), kHere, {kClick, 5});
    addButton(scene->add<Layer>(2).scaled(0), kHere, {kClick, 6});
    scene->add<Layer>(3);
    tap(kHere);
    // Button 2 is fully faded and still takes the touch: it was added after 1 at the same height.
    // Those above it are disabled, hidden or scaled to nothing, and the empty layer at 3 lets
    // touches through.
    EXPECT_THAT(scene->clicks, ElementsAre(2));
}

TEST_F(Touches, ATouchThatSlidesOffOrWhoseButtonGoesIsNoClick) {
    Button& button = addButton(*scene, kHere, {kClick, 1});
    const std::function<void()> spoilers[]{[&] {
                                               touch(Moved, {500, 500});
                                           },
                                           [&] { button.hide(); }, [&] { button.setEnabled(false); },
                                           [&] { button.removeFromParent(); }};
    for (const auto& spoil : spoilers) {
        button.hidden(false).disabled(false);
        touch(Began, kHere);
        spoil();
        // Only the first spoiler slides off, so its touch also ends outside; the others end on the
        // button's place.
        touch(Ended, &spoil == spoilers ? Vec2{500, 500} : kHere);
    }
    EXPECT_THAT(scene->clicks, IsEmpty());
}

TEST_F(Touches, AKeyHoldsItsButtonBesideAFingerUnlessSomethingCoversIt) {
    addButton(*scene, kHere, kHold).keyed('j');
    addButton(*scene, {600, 200}, {kClick, 1});
    stage.post(KeyInput{'j', true});
    tap({600, 200});
    stage.post(KeyInput{'j', false});
    steps(1);
    // The key's press lasts across the whole tap on the other button, and neither disturbs the
    // other.
    EXPECT_THAT(scene->phases, ElementsAre(Began, Ended));

    // The newcomer covers the first button, so the key neither holds that one nor clicks this one.
    addButton(*scene, kHere, {kClick, 2});
    stage.post(KeyInput{'j', true});
    stage.post(KeyInput{'j', false});
    stage.post(KeyInput{kBackKey, false});
    steps(1);
    EXPECT_EQ(scene->phases.size(), 2u);
    EXPECT_THAT(scene->clicks, ElementsAre(1));
    EXPECT_EQ(scene->backKeys, 1);
}

TEST_F(Touches, ASceneThatIsBeingLeftTakesNoMoreInput) {
    addButton(*scene, kHere, {kClick, 1});
    // All three wait in the same queue. The touches come after the request and must not reach the
    // old scene, although it is still there.
    stage.post([&] { stage.replaceScene(std::make_shared<RecordingScene>()); });
    stage.post(TouchInput{Began, 0, kHere});
    stage.post(TouchInput{Ended, 0, kHere});
    steps(2);
    EXPECT_THAT(scene->clicks, IsEmpty());
}

class Scrolling : public StageFixture {
protected:
    // The window shows 300 of 1000, at first 700 to 1000 of the content. `top` at 950 is inside;
    // `below`, from 590 to 690, is wholly outside. The view is declared first because the buttons
    // go into its content.
    ScrollView& view = scene->add<ScrollView>(0, Axis::Vertical, Size{300, 300}, Size{300, 1000}).at({100, 100});
    Button& top = addButton(view.content(), {100, 950}, {kClick, 1});
    Button& below = addButton(view.content(), {100, 640}, {kClick, 2});
};

TEST_F(Scrolling, ItStartsAtTheTopAndClipsTouches) {
    tap(top.screenBox().centre());
    tap(below.screenBox().centre());
    EXPECT_THAT(scene->clicks, ElementsAre(1));

    view.reveal(below);
    tap(below.screenBox().centre());
    view.setEnabled(false);
    tap(below.screenBox().centre());
    EXPECT_THAT(scene->clicks, ElementsAre(1, 2));
}

TEST_F(Scrolling, ADragFromAButtonScrollsGlidesAndIsNoClick) {
    // The drag starts on `top`, whose centre is at (200, 350) on the screen, so the button has to
    // give up the touch.
    touch(Began, {200, 320});
    touch(Moved, {200, 340});
    touch(Moved, {200, 360});
    touch(Ended, {200, 360});
    EXPECT_THAT(scene->clicks, IsEmpty());
    wait(2);
    // The finger moved 40; more than 80 can only come from gliding on after it lifts.
    EXPECT_GT(view.offset(), 80);

    stage.post(WheelInput{kHere, -100});
    steps(1);
    // The offset stops at the content's height less the window's: 1000 - 300 = 700.
    EXPECT_EQ(view.offset(), 700);
}

}  // namespace
}  // namespace kestrune
