/*
 * Checks how Cover nodes take touches, button keys and the back key from what lies beneath them.
 * The tests put numbered buttons and covers into a recording scene, send it input and compare the
 * numbers of the clicks that arrived. The list of clicks grows throughout a test, so a later
 * expectation repeats the earlier clicks, and input that a cover takes shows as a number that is
 * not there.
 */
#include <gmock/gmock.h>

#include "engine/nodes/sprite.h"
#include "engine/scene/cover.h"
#include "support/stage_fixture.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Dispatcher kClick = RecordingScene::kClick;
constexpr Vec2 kBeneath{200, 200};
constexpr Vec2 kAside{900, 500};

class Covers : public StageFixture {
protected:
    void back() {
        stage.post(KeyInput{kBackKey, true});
        stage.post(KeyInput{kBackKey, false});
        stage.step();
    }
    /// A button at each of the two points, under whatever is added later.
    void buttonsBeneath() {
        addButton(*scene, kBeneath, {kClick, 1});
        addButton(*scene, kAside, {kClick, 2});
    }
};

TEST_F(Covers, ACoverTakesTheTouchesInsideWhatItCoversThatItsOwnButtonsLeave) {
    buttonsBeneath();
    // Told nothing about what to cover, a cover takes the whole screen: of the three taps that
    // follow, only the one on its own button gets through.
    Cover& cover = scene->add<Cover>(1);
    addButton(cover, {600, 300}, {kClick, 3});
    for (const Vec2 at : {kBeneath, kAside, Vec2{600, 300}}) tap(at);
    EXPECT_THAT(scene->clicks, ElementsAre(3));

    // The band spans 0 to 400 across and 100 to 300 up, so it holds {200, 200} and leaves {900,
    // 500} alone.
    cover.covering({Rect{0, 100, 400, 200}});
    for (const Vec2 at : {kBeneath, kAside}) tap(at);
    EXPECT_THAT(scene->clicks, ElementsAre(3, 2)) << "only the band is covered";

    // An empty list covers nothing, unlike a cover that was never given a list.
    cover.covering({});
    tap(kBeneath);
    EXPECT_THAT(scene->clicks, ElementsAre(3, 2, 1));
}

TEST_F(Covers, ACoverOfItsBoxMovesWithIt) {
    buttonsBeneath();
    // The box extends from the cover's position: at {150, 150} it reaches {250, 250} and holds the
    // first button's centre, and at {850, 450} it reaches {950, 550} and holds the other's. Only
    // the second of the three taps therefore clicks.
    Cover& bubble = scene->add<Cover>(1).coveringItsBox({100, 100}).at({150, 150});
    tap(kBeneath);
    bubble.setPosition({850, 450});
    tap(kBeneath);
    tap(kAside);
    EXPECT_THAT(scene->clicks, ElementsAre(1));
}

TEST_F(Covers, ACoverOfItsPicturesTakesWhatTheirPixelsReachAndNotTheirFrames) {
    buttonsBeneath();
    addButton(*scene, {350, 350}, {kClick, 3});
    Cover& cover = scene->add<Cover>(1).coveringItsPictures();
    // A frame of 300 by 300 over the first button, with pixels only in its upper right part, over the third.
    Sprite& picture = cover.add<Sprite>(0, "Plaque.png").at({300, 300});
    // The frame is centred on {300, 300} and spans 150 to 450 both ways, its pixels 250 to 450.
    // The tap at {200, 200} is inside the frame but beside the pixels and reaches button 1, while
    // {350, 350} is taken.
    picture.setPicture(Picture{nullptr, {300, 300}, {100, 100, 200, 200}, {}});
    for (const Vec2 at : {kBeneath, Vec2{350, 350}}) tap(at);
    EXPECT_THAT(scene->clicks, ElementsAre(1));

    // The pixels now span 150 to 350 across, so a tap at 390 passes beside them and still hits the
    // third button.
    picture.flipped();
    tap({390, 350});
    EXPECT_THAT(scene->clicks, ElementsAre(1, 3)) << "mirrored, the pixels lie in the upper left part";

    // The pixels move to 750 to 950 across and 450 to 650 up. They take {900, 500} and free the
    // third button; once the picture is faded, the same point answers again.
    picture.flipped(false).at({800, 500});
    tap(kAside);
    tap({350, 350});
    picture.faded();
    tap(kAside);
    EXPECT_THAT(scene->clicks, ElementsAre(1, 3, 3, 2))
        << "the cover follows its picture, and leaves what it no longer draws";
}

TEST_F(Covers, ACoverOfItsPicturesThatScalesInTakesAtOnceWhatItTakesAtItsFullSize) {
    buttonsBeneath();
    addButton(*scene, {100, 100}, {kClick, 3});
    Cover& popup = scene->add<Cover>(1).coveringItsPictures().scaled(0);
    Sprite& picture = popup.add<Sprite>(0, "Frame.png").at(kBeneath);
    picture.setPicture(Picture{nullptr, {100, 100}, {0, 0, 100, 100}, {}});
    // At a scale of 0 the picture has no extent on the screen, yet the tap must be taken, as the
    // area at full size is what counts.
    for (const float scale : {0.f, 0.1f, 1.f}) {
        popup.setScale(scale);
        tap(kBeneath);
    }
    EXPECT_THAT(scene->clicks, IsEmpty()) << "from the frame on which it shows, even at a scale of 0";

    popup.setScale(1.2f);
    // This point is on the third button but outside the picture's 150 to 250 at full size, so the
    // swollen popup must leave it alone.
    tap({140, 140});
    popup.hide();
    tap(kBeneath);
    EXPECT_THAT(scene->clicks, ElementsAre(3, 1)) << "nor does it take more on its way past its size";
}

TEST_F(Covers, NoControlThatADimmerDarkensEvenInPartAnswers) {
    buttonsBeneath();
    Cover& popup = scene->add<Cover>(1).coveringItsPictures();
    // It dims the screen up to 230, and the top of the first button, from 150 to 250, stands above it.
    Sprite& dimmer = popup.add<Sprite>(0, "Dimmer.png").anchored(anchor::kBottomLeft);
    dimmer.setPicture(Picture{nullptr, {1280, 230}, {0, 0, 1280, 230}, {}});
    const Vec2 topOfFirst{200, 240};
    // The tap is 10 above the dimmer's upper edge, and as long as the popup covers by its pixels
    // alone the button answers.
    tap(topOfFirst);
    // From here on a button that the dimmer overlaps at all is lost as a whole: the first is
    // dimmed up to 230 of its 250. The one around {900, 500} lies wholly above and still answers.
    popup.darkeningWith(dimmer);
    tap(topOfFirst);
    tap(kAside);
    EXPECT_THAT(scene->clicks, ElementsAre(1, 2)) << "what the dimmer leaves alone answers";

    popup.setScale(0.5f);
    tap(topOfFirst);
    dimmer.hide();
    tap(topOfFirst);
    EXPECT_THAT(scene->clicks, ElementsAre(1, 2, 1)) << "it darkens as at its full size, and only while it shows";
}

TEST_F(Covers, TheBackKeyGoesToTheUppermostCoverFirst) {
    Cover& lower = scene->add<Cover>(1).onBack({kClick, 10});
    Cover& upper = scene->add<Cover>(2).onBack({kClick, 20});
    back();
    // PassOn lets the next key fall through to the lower cover, which clicks 10. Keep then
    // swallows the third key: it makes no click and does not reach the scene either.
    upper.onBack(Cover::Back::PassOn);
    back();
    lower.onBack(Cover::Back::Keep);
    back();
    EXPECT_THAT(scene->clicks, ElementsAre(20, 10));
    EXPECT_EQ(scene->backKeys, 0);

    lower.onBack(Cover::Back::PassOn);
    back();
    upper.scaled(0);
    lower.hide();
    back();
    EXPECT_EQ(scene->backKeys, 2) << "the scene has the key when every cover passes it on or none shows";
}

TEST_F(Covers, ACoverShownLaterLiesAboveTheCoversOfItsDepth) {
    Cover& first = scene->add<Cover>(1).onBack({kClick, 10}).hidden();
    addButton(first, kBeneath, {kClick, 1});
    Cover& second = scene->add<Cover>(1).onBack({kClick, 20});
    addButton(second, kAside, {kClick, 2});
    // A plain node added third, at the covers' own depth. It must still be at index 2 after the
    // two covers have changed places around it.
    const Node& notice = scene->add<Group>(1);
    Cover& above = scene->add<Cover>(2).covering({}).onBack(Cover::Back::PassOn);

    // Being shown lifts the first cover over the second within depth 1. It then has the back key,
    // and it takes the tap on button 2, which belongs to the cover now beneath it.
    first.show();
    back();
    tap(kAside);
    tap(kBeneath);
    EXPECT_THAT(scene->clicks, ElementsAre(10, 1)) << "the first, opened last, covers the second";
    EXPECT_EQ(&notice, scene->children()[2].get()) << "what is not a cover keeps its place";
    EXPECT_EQ(&above, scene->children()[3].get()) << "and no cover rises above another depth";

    // Coming back from a scale of 0 counts as being shown anew, so the second cover rises and has
    // the back key again.
    second.setScale(0);
    second.setScale(1);
    back();
    EXPECT_THAT(scene->clicks, ElementsAre(10, 1, 20));
}

TEST_F(Covers, TheKeysThatPressButtonsAreCoveredToo) {
    addButton(*scene, kBeneath, {kClick, 1}).keyed('j');
    // The cover lies over the whole screen, so the button's key is refused just as a tap on it
    // would be.
    scene->add<Cover>(1);
    stage.post(KeyInput{'j', true});
    stage.post(KeyInput{'j', false});
    steps(1);
    EXPECT_THAT(scene->clicks, IsEmpty());
}

TEST_F(Covers, ATouchThatACoverComesOverWhileItIsDownEndsUnheard) {
    buttonsBeneath();
    constexpr Vec2 kOnTop{600, 300};
    addButton(*scene, kOnTop, {kClick, 3}, 2);

    touch(TouchPhase::Began, kBeneath);
    scene->add<Cover>(1);
    // A click needs the button to be free when the touch ends, not only when it begins.
    touch(TouchPhase::Ended, kBeneath);
    EXPECT_THAT(scene->clicks, IsEmpty()) << "it came over the button";

    touch(TouchPhase::Began, kOnTop);
    // Also added while the touch is down, but at depth 1, below the button's depth of 2, so the
    // click stands.
    scene->add<Cover>(1);
    touch(TouchPhase::Ended, kOnTop);
    EXPECT_THAT(scene->clicks, ElementsAre(3)) << "it came beneath the button";
}

}  // namespace
}  // namespace kestrune
