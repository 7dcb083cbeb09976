/*
 * Plays a small rig and checks its queue of animations, its pose, its answer to damaged files and
 * the curves between keys. At sixty steps a second, "walk" moves the root from 0 and "hit" from
 * 100, both by 1 a step, so the x of the figure's box tells which one plays and how far it has
 * come. The fixture writes image, atlas and rig before a skeleton is added.
 */
#include "engine/nodes/skeleton.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/skeleton/curve.h"
#include "support/asset_stage.h"

namespace kestrune {
namespace {

constexpr std::string_view kAtlas = R"({"texture": "rig.png", "pixels": [1, 1],
    "frames": {"0": {"rect": [0, 0, 1, 1], "size": [1, 1], "box": [0, 0, 1, 1]}}})";

/// A rod on a bone 20 above the root. Each animation lasts a second; the first two move it through a range of their
/// own.
constexpr std::string_view kRig = R"({
    "bones": [{"parent": -1, "at": [0, 0]}, {"parent": 0, "at": [0, 20], "opacity": 0.5}],
    "parts": [{"bone": 1, "frame": "0", "box": [0, 0, 10, 2], "add": true}],
    "animations": {
        "walk": {"duration": 1, "tracks": [{"bone": 0, "channel": "x", "ease": "linear", "keys": [[0, 0], [1, 60]]}]},
        "hit": {"duration": 1, "tracks": [{"bone": 0, "channel": "x", "ease": "linear", "keys": [[0, 100], [1, 160]]}]},
        "lie": {"duration": 1, "tracks": [{"bone": 0, "channel": "rotate", "keys": [[0, 90]]}]}}})";

struct SkeletonTest : testing::Test, AssetStage {
    SkeletonTest() {
        writePng("rig.png", {});
        write("rig.atlas", kAtlas);
        write("rig.json", kRig);
    }

    float xAfter(const Skeleton& figure, int steps) {
        step(steps);
        // Steps of a sixtieth add up with small errors; rounding lets the tests compare whole
        // numbers.
        return std::round(figure.ownBox().x);
    }
};

TEST_F(SkeletonTest, QueueMovesOnAtTheEndOfTheRoundAndHoldsTheLastPose) {
    Skeleton& figure = scene->add<Skeleton>(0, "rig").playing("walk").hidden();
    // 70 steps are one round of 60 and 10 of the next, so "walk" repeats, and it does so while
    // hidden.
    EXPECT_EQ(xAfter(figure, 70), 10);
    figure.addAnimation("hit", Play::Once);
    // "hit" waits for the round to end: at step 110 "walk" stands at 50, and at step 130 "hit" is
    // 10 steps in, at 110.
    EXPECT_EQ(xAfter(figure, 40), 50);
    EXPECT_EQ(xAfter(figure, 20), 110);
    EXPECT_EQ(xAfter(figure, 200), 160);
    figure.addAnimation("walk", Play::Loop);
    // A finished Once holds its last pose at 160, and whatever is added then starts at once.
    EXPECT_EQ(xAfter(figure, 5), 5);
}

TEST_F(SkeletonTest, SettingDropsTheQueueUnlessTheAnimationIsUnknown) {
    Skeleton& figure = scene->add<Skeleton>(0, "rig").playing("walk");
    figure.addAnimation("hit", Play::Once);
    figure.setAnimation("walk", Play::Loop);
    figure.setTimeScale(2);
    // At double speed 35 steps count as 70, which is 10 into the second round. Had "hit" stayed
    // queued, this would be 110.
    EXPECT_EQ(xAfter(figure, 35), 10);
    figure.setAnimation("fly", Play::Once);
    EXPECT_EQ(xAfter(figure, 5), 20);
    EXPECT_TRUE(missingAssets().contains("animation rig/fly"));
}

TEST_F(SkeletonTest, PoseFollowsParentsLoadScaleAndPaint) {
    constexpr Color kRed{255, 0, 0};
    Skeleton& figure = scene->add<Skeleton>(0, "rig", 2).at(kScreenCentre).tinted(kRed).faded(200);
    // The figure has to go on without the caches it was loaded through.
    stage.purgeCaches();
    EXPECT_EQ(figure.ownBox(), (Rect{0, 40, 20, 4}));
    figure.setAnimation("lie", Play::Once);
    EXPECT_NEAR(figure.ownBox().x, 40, 0.001);
    // The turn is clockwise and shows before any step: the bone goes from (0, 40) to (40, 0), and
    // the rod, 20 long, points down to -20.
    EXPECT_NEAR(figure.ownBox().y, -20, 0.001);

    ASSERT_EQ(drawn().size(), 1u);
    // The figure's 200 times the bone's 0.5 gives 100.
    EXPECT_EQ(list.quads()[0][0].paint, (Paint{kRed, 100}));
    EXPECT_EQ(list.batches()[0].blend, Blend::Add);
}

TEST_F(SkeletonTest, DamagedFilesGiveAnEmptyFigure) {
    const auto with = [](std::string_view sound, std::string_view damaged) {
        // Only the first match is replaced: `"bone": 1` is the part's, and `"bone": 0` is in the
        // track of "walk".
        return std::string(kRig).replace(kRig.find(sound), sound.size(), damaged);
    };
    // Apart from the cut file these are well-formed JSON, so the damage has to be found in the
    // values: a bone that is its own parent, or bone 2 where there are only 0 and 1.
    const std::map<std::string, std::string> rigs{{"cut", std::string(kRig.substr(0, kRig.size() / 2))},
                                                  {"array", "[1]"},
                                                  {"ownParent", with(R"("parent": 0)", R"("parent": 1)")},
                                                  {"partBone", with(R"("bone": 1)", R"("bone": 2)")},
                                                  {"trackBone", with(R"("bone": 0)", R"("bone": -1)")},
                                                  {"frame", with(R"("frame": "0")", R"("frame": "9")")},
                                                  {"keys", with("[[0, 90]]", "7")}};
    for (const auto& [name, rig] : rigs) {
        write(name + ".atlas", kAtlas);
        write(name + ".json", rig);
        EXPECT_EQ(scene->add<Skeleton>(0, name).playing("walk").ownBox(), Rect{}) << name;
        EXPECT_TRUE(missingAssets().contains("skeleton " + name)) << name;
    }
    step(2);
    EXPECT_TRUE(drawn().empty());
}

TEST(Curve, SmoothKeysNeverOvershootAndKeepTheirSpeedThroughALoop) {
    // The two equal keys at 10 would tempt a smooth curve to bulge above them.
    const Curve swing({{0, 0}, {0.1f, 10}, {0.3f, 10}, {0.75f, -10}, {1, 0}}, Ease::Smooth);
    for (float seconds = 0; seconds <= 1; seconds += 0.01f) EXPECT_LE(std::abs(swing.at(seconds)), 10);
    EXPECT_EQ(swing.at(0.75f), -10);
    constexpr float kMoment = 0.0001f;
    // The first stretch climbs 10 in 0.1 s, 100 a second, and the last 10 in 0.25 s, 40 a second.
    // Where the loop closes, the speed must lie above the slower one and be the same on both
    // sides.
    EXPECT_GT(swing.at(kMoment) / kMoment, 40);
    EXPECT_NEAR(swing.at(kMoment) / kMoment, -swing.at(1 - kMoment) / kMoment, 1);
}

}  // namespace
}  // namespace kestrune
