/*
 * Checks how art XML becomes skeleton rigs, pictures and sprite sheets. The fixture tests write
 * sources to a temporary folder, bake them, require that no faults came back and then read the
 * resulting JSON and images; the last test calls the atlas packer directly. In the sources y grows
 * downwards, in the baked numbers upwards, which explains the changed signs in the expected
 * values.
 */
#include <gmock/gmock.h>

#include "assets_folder.h"
#include "engine/draw/texture_container.h"

namespace kestrune::bake {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Colours hold alpha, red, green and blue from the highest byte down, so this is opaque red.
constexpr std::uint32_t kRed = 0xffff0000;

std::vector<double> numbers(const Json::Value& list) {
    // Reading each number as a double lets the matchers treat whole and fractional JSON numbers
    // alike.
    std::vector<double> all;
    for (const auto& number : list) all.push_back(number.asDouble());
    return all;
}

class Art : public AssetsFolder {
protected:
    Bitmap bakedPng(const std::string& file) const { return decodePng(load(folders.baked / file)); }
};

TEST_F(Art, SkeletonIsCutWhereTheBoneChanges) {
    write("art/a.xml", R"x(<art>
        <animations name="plan">
          <animation name="MV" duration="2"><track bone="arm" y="0:0 .5:-3"/><track bone="tail" x="0:1"/></animation>
          <animation name="AK" duration="1"><track bone="arm" x="0:1"/></animation>
        </animations>
        <skeleton name="S" animations="plan" scale="2" load-scale=".5" density="4">
          <g fill="#f00" transform="translate(10 0)"><bone name="body" pivot="0 -10">
            <clipPath id="c"><rect y="-30" width="5" height="10"/></clipPath>
            <rect y="-10" width="10" height="10"/>
            <bone name="arm" pivot="5 -20" opacity="0" blend="add"><circle r="99" clip-path="url(#c)"/></bone>
            <rect width="1" height="1"/><rect x="2" width="1" height="1"/>
          </bone></g>
          <animation name="AK" duration="3"/>
        </skeleton></art>)x");
    ASSERT_THAT(bake().faults, IsEmpty());
    const Json::Value rig = bakedJson("Spine/S.json");

    // Lengths come out four times as large, with y turned over. The first bone's pivot 0 -10 is
    // moved by 10 0 to 10 -10 and gives 40 40. The arm is measured from its parent: 5 -20 less 0
    // -10 is 5 -10, which gives 20 40.
    EXPECT_THAT(numbers(rig["bones"][1]["at"]), ElementsAre(40, 40));
    EXPECT_THAT(numbers(rig["bones"][2]["at"]), ElementsAre(20, 40));
    EXPECT_EQ(rig["bones"][2]["opacity"].asDouble(), 0);
    // The body's first rectangle, the arm's circle and the two small rectangles after it, which
    // share one part because no other bone comes between them.
    ASSERT_EQ(rig["parts"].size(), 3);
    EXPECT_EQ(rig["parts"][2]["bone"], 1);
    EXPECT_EQ(rig["parts"][1]["add"], true);
    // The box follows the clip, not the circle of radius 99. Seen from the arm's pivot the clip
    // spans x -5 to 0 and 0 to 10 upwards, which times four is -20, 0 with size 20 by 40.
    EXPECT_THAT(numbers(rig["parts"][1]["box"]), Pointwise(DoubleNear(1.1), {-20, 0, 20, 40}));

    const Json::Value& tracks = rig["animations"]["MV"]["tracks"];
    // The track for "tail" is dropped, as this skeleton has no such bone.
    ASSERT_EQ(tracks.size(), 1);
    // Key times are fractions of the duration: .5 of 2 seconds is 1, and y -3 becomes 12.
    EXPECT_THAT(numbers(tracks[0]["keys"][1]), ElementsAre(1, 12));
    // The skeleton's own "AK" replaces the one from the plan, tracks included.
    EXPECT_EQ(rig["animations"]["AK"]["tracks"].size(), 0);

    const Json::Value rect = bakedJson("Spine/S.atlas")["frames"]["1"]["rect"];
    EXPECT_EQ(bakedPng("Spine/S.png").at(rect[0].asInt() + 9, rect[1].asInt() + 9), kRed);
}

TEST_F(Art, FigureKeepsTheDefinitionsOfItsOwnFile) {
    write("art/a.xml", R"x(<art><linearGradient id="skin"><stop stop-color="#f00"/></linearGradient>
        <skeleton name="S"><bone name="b"><rect width="4" height="4" fill="url(#skin)"/></bone>
          <bone name="flash" opacity="0"><rect width="4" height="4"/></bone></skeleton></art>)x");
    write("art/b.xml", R"x(<art density="1"><include file="art/a.xml"/>
        <linearGradient id="skin"><stop stop-color="#00f"/></linearGradient>
        <picture name="P" width="8" height="4"><rect width="8" height="4" fill="url(#skin)"/><figure skeleton="S"/></picture>
        </art>)x");
    ASSERT_THAT(bake().faults, IsEmpty());
    // Both files define "skin". The figure covers the left four pixels and stays red, though the
    // file that uses it says blue. The bone of opacity 0 is left out, or its unfilled rectangle
    // would cover the red with black.
    EXPECT_EQ(bakedPng("Sprite/P.png").at(1, 1), kRed);
    EXPECT_EQ(bakedPng("Sprite/P.png").at(6, 1), 0xff0000ff);
    EXPECT_THAT(numbers(bakedJson("Sprite/pictures.json")["P.png"]), ElementsAre(8, 4));
}

TEST_F(Art, SheetTrimsBleedsAndRepeatsEdges) {
    write("art/a.xml", R"(<art sheet="s">
        <picture name="Line" width="1" height="8"><rect width="1" height="8" fill="#f00" opacity=".5"/></picture>
        <picture name="Dot" width="20" height="20" density="1"><rect x="4" y="2" width="6" height="4" fill="#f00"/></picture>
        </art>)");
    ASSERT_THAT(bake().faults, IsEmpty());
    // A picture on a sheet is listed with the sheet's name, one on its own with its size.
    EXPECT_EQ(bakedJson("Sprite/pictures.json")["Dot.png"], "s.plist");
    const Bitmap texture = decodePng(openTexture(load(folders.baked / "Sprite/s.pvr.ccz"), kKey).value());
    const Json::Value frames = bakedJson("Sprite/s.plist")["frames"];

    const Json::Value& dot = frames["Dot.png"];
    // The empty margin is trimmed to one pixel around the drawing: x 4 to 10 becomes 3 to 11.
    // Counted from the bottom, the drawing starts at 20 - 6 = 14, so the box starts at 13.
    EXPECT_THAT(numbers(dot["box"]), ElementsAre(3, 13, 8, 6));
    // The transparent margin carries the colour of its neighbour, so that smooth scaling blends in
    // no dark rim.
    EXPECT_EQ(texture.at(dot["rect"][0].asInt(), dot["rect"][1].asInt()), 0x00ff0000);

    const Json::Value& line = frames["Line.png"]["rect"];
    // The line fills its picture to the edge, so its edge pixels are repeated two pixels outwards,
    // corners included. Opacity .5 is 0x80.
    for (int x = -2; x < line[2].asInt() + 2; ++x) {
        EXPECT_EQ(texture.at(line[0].asInt() + x, line[1].asInt() - 2), 0x80ff0000) << x;
    }
}

TEST(Atlas, FramesKeepTheirPixelsAndTheirBorders) {
    std::vector<Bitmap> frames;
    for (int index = 1; index <= 200; ++index) {
        // Sizes range from 1 by 1 up to 40 by 29, and each frame is filled with its own number. An
        // overlap, or a border that was not repeated, would then show up as a foreign number in
        // the crop.
        std::ranges::fill(frames.emplace_back(1 + index * 7 % 40, 1 + index * 13 % 29).pixels, index);
    }
    const Atlas atlas = pack(frames);
    for (std::uint32_t index = 0; const Area& place : atlas.frames) {
        const Area bordered{place.x - 2, place.y - 2, place.width + 4, place.height + 4};
        EXPECT_THAT(cropped(atlas.texture, bordered).pixels, testing::Each(++index));
    }
}

}  // namespace
}  // namespace kestrune::bake
