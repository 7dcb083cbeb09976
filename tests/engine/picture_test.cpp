/*
 * Asks the picture library for sound, missing and cut-off files, and checks what it gives, what it
 * reports and how long textures live. The constructor writes the files before any lookup;
 * pictures.json leads a name to a sheet, which names its texture, or to the size of a picture with
 * a file of its own. The last test follows the pictures as far as the pixels of an offscreen
 * window.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/draw/texture.h"
#include "engine/draw/texture_container.h"
#include "engine/nodes/sprite.h"
#include "engine/window/window.h"
#include "support/asset_stage.h"

namespace kestrune {
namespace {

struct PictureTest : testing::Test, AssetStage {
    PictureTest() {
        write("pictures.json", R"({"Red.png": "red.plist", "Lost.png": "red.plist", "Torn.png": "torn.plist",
            "Green.png": [1, 640], "Cut.png": [1280, 640], "Gone.png": [5, 5]})");
        writePng("Green.png", {0, 255, 0, 255});
        writePng("plain.png", {255, 0, 0, 255});
        write("red.pvr.ccz", sealTexture(*files.read("plain.png"), buildTextureKey()));
        // The box counts from the bottom: one red pixel fills the upper half, 50 to 100, of a
        // picture 100 high. The lower half stays clear.
        write("red.plist", R"({"texture": "red.pvr.ccz", "pixels": [1, 1],
            "frames": {"Red.png": {"rect": [0, 0, 1, 1], "size": [100, 100], "box": [0, 50, 100, 50]}}})");
        // The torn files are cut from sound ones, which therefore have to be written first.
        write("torn.plist", files.read("red.plist")->substr(0, 70));
        write("Cut.png", files.read("Green.png")->substr(0, 45));
    }

    Image screenshot(Window& window) {
        const auto file = folder.path() / "shots" / "shot.png";
        window.saveScreenshot(file);
        return readImage(file);
    }
};

TEST_F(PictureTest, MissingAndDamagedPicturesAreReportedAndEmpty) {
    for (const std::string name : {"Unknown.png", "Lost.png", "Torn.png", "Gone.png"}) {
        EXPECT_FALSE(stage.pictures().find(name).texture) << name;
        EXPECT_TRUE(missingAssets().contains("picture " + name)) << name;
    }
    write("red.pvr.ccz", files.read("red.pvr.ccz")->substr(0, 30));
    // The sheet is sound, so Red.png still has a texture. Its image comes out empty, and the
    // report names the texture's file instead of the picture.
    EXPECT_TRUE(stage.pictures().find("Red.png").texture->takeImage().empty());
    EXPECT_TRUE(missingAssets().contains("picture red.pvr.ccz"));
}

TEST_F(PictureTest, ATextureLivesExactlyAsLongAsACacheOrAPictureHoldsIt) {
    PictureLibrary& pictures = stage.pictures();
    Picture shown = pictures.find("Red.png");
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<Texture> texture = shown.texture;
    pictures.purge();
    EXPECT_EQ(pictures.find("Red.png").texture, shown.texture);
    shown = {};
    // The find after the purge left the library holding the texture, so letting go of `shown` does
    // not end it.
    EXPECT_FALSE(texture.expired());
    pictures.dropSheet("red.plist");
    EXPECT_TRUE(texture.expired());
}

TEST_F(PictureTest, LoadingAheadCallsBackAtTheNextStepEvenForAMissingFile) {
    int calls = 0;
    for (const auto* name : {"red.pvr.ccz", "none.pvr.ccz"}) stage.pictures().loadTextureAsync(name, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 2);
    step(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(PictureTest, EachWindowInTurnDrawsThemWithoutFadingTheirEdges) {
    scene->add<Sprite>(0, "Green.png").anchored(anchor::kBottomLeft).scaled({960, 1});
    scene->add<Sprite>(0, "Red.png").anchored(anchor::kBottomLeft);
    scene->add<Sprite>(0, "Cut.png").anchored(anchor::kBottomLeft);
    // The second window starts without the first one's textures, so the pictures have to reach it
    // as well.
    for (int turn = 0; turn < 2; ++turn) {
        Window window({.offscreen = true});
        Image shot = screenshot(window);
        ASSERT_EQ(shot.width, 1280);
        ASSERT_EQ(shot.height, 640);
        EXPECT_EQ(shot.at(0, 0).g, 255);
        EXPECT_EQ(shot.at(959, 639).g, 255);
        // One pixel stretched to 960 must stay full up to column 959 and be gone at 960, with no
        // blend between.
        EXPECT_EQ(shot.at(960, 639).g, 0);
        EXPECT_EQ(shot.at(50, 640 - 75).r, 255);
        EXPECT_EQ(shot.at(50, 640 - 25).r, 0);
    }
    EXPECT_TRUE(missingAssets().contains("picture Cut.png"));
}

}  // namespace
}  // namespace kestrune
