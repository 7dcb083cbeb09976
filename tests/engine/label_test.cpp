/*
 * Lays out, measures and draws text through labels on a staged scene, and checks the UTF-8 decoder
 * beneath them. Line breaks are read back from the pens of the laid-out letters. Widths are
 * compared with those of other labels rather than with numbers from the font, and painting is
 * judged by the quads that come out of drawing.
 */
#include "engine/nodes/label.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "support/asset_stage.h"

namespace kestrune {
namespace {

struct LabelTest : testing::Test, AssetStage {
    Label& label(std::string text) { return scene->add<Label>(0, kFont, 20, std::move(text)).at(kScreenCentre); }

    TextLayout layOut(std::string_view text, TextStyle style = {20}) {
        return layOutText(text, *stage.fonts().find(kFont), style);
    }

    /// The text with a bar wherever a line begins, in a box that just holds `widest`.
    std::u32string wrapped(std::string_view text, std::string_view widest) {
        // One unit more than `widest` measures leaves room for rounding. An empty `widest` gives a
        // box 1 wide, too narrow for a W.
        const auto letters = layOut(text, {.fontSize = 20, .box = {layOut(widest).size.width + 1, 0}}).letters;
        std::u32string marked;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // A newline stays among the letters, so an empty line still shows: "a\n\n" followed by
            // text has its second newline on a line of its own, between two bars.
            if (i > 0 && letters[i].pen.y != letters[i - 1].pen.y) marked += U'|';
            marked += letters[i].code;
        }
        return marked;
    }
};

TEST(Utf8, ReplacesEachByteOfADamagedSequence) {
    EXPECT_EQ(decodeUtf8("aé한😀"), U"aé한😀");
    // These are the first two of the three bytes of 한: the cut letter gives one mark for each
    // byte, not one for both.
    EXPECT_EQ(decodeUtf8("a\xed\x95"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xedzz\xff"), U"\uFFFDzz\uFFFD");
    // An overlong spelling of the zero character has to be refused, not read as zero.
    EXPECT_EQ(decodeUtf8("\xc0\x80"), U"\uFFFD\uFFFD");
}

TEST_F(LabelTest, WrapsAtSpacesAndWhereThereAreNone) {
    EXPECT_EQ(wrapped("one one one", "one one"), U"one one |one");
    EXPECT_EQ(wrapped("one    one", "one o"), U"one    |one");
    EXPECT_EQ(wrapped("a\n\n  b", "one one"), U"a\n|\n|  b");
    EXPECT_EQ(wrapped("ooooooo", "ooo"), U"ooo|ooo|o");
    // Korean breaks at the space although 여신 would still fit, while kana may break between
    // letters.
    EXPECT_EQ(wrapped("기사 여신님", "기사 여신"), U"기사 |여신님");
    EXPECT_EQ(wrapped("a あああ", "a ああ"), U"a ああ|あ");
    // Three letters would fit, but a small っ may not begin a line, so the あ before it moves down
    // too.
    EXPECT_EQ(wrapped("あああっ", "あああ"), U"ああ|あっ");
    EXPECT_EQ(wrapped("WW", ""), U"W|W");
}

TEST_F(LabelTest, MeasuresItsLines) {
    const float word = label("ab").size().width;
    const float space = label("a b").size().width - word;
    EXPECT_GT(space, 0);
    EXPECT_NEAR(label("a   b").size().width, word + 3 * space, 0.5);
    // The closing newline opens a third line: 3 * 17.5 = 52.5.
    EXPECT_EQ(label("a\nab\n").spaced(17.5).size(), (Size{word, 52.5}));
    EXPECT_EQ(label("ab").spaced(30).boxed({200, 0}).size(), (Size{200, 30}));
    // Fitting shrinks a label that is too wide and never stretches a narrow one.
    EXPECT_EQ(label("ab").fitted(word / 2).size().width, word / 2);
    EXPECT_EQ(label("ab").fitted(word * 2).size().width, word);
    EXPECT_EQ(label("").size(), Size{});

    const auto right = layOut("b\nab", {.fontSize = 20, .align = Align::Right}).letters;
    EXPECT_NEAR(right.front().pen.x, right.back().pen.x, 0.001);
}

TEST_F(LabelTest, CentresCapitalsOnItsPositionAndOnTheWindowsPixels) {
    constexpr float kPixels = 1.5;
    stage.fonts().setPixelScale({kPixels, kPixels});
    label("H").at({100.3, 200.4});
    const Quad quad = drawn().front();
    const Vec2 centre = (quad[0].at + quad[2].at) * 0.5f;
    EXPECT_NEAR(centre.x, 100.3, 1);
    EXPECT_NEAR(centre.y, 200.4, 1);
    for (const Vertex& corner : quad) {
        // std::remainder measures from the nearest whole number, so 2.9999 counts as 0.0001 off,
        // where fmod would give 0.9999.
        EXPECT_NEAR(std::remainder(corner.at.x * kPixels, 1), 0, 0.001);
        EXPECT_NEAR(std::remainder(corner.at.y * kPixels, 1), 0, 0.001);
    }
}

TEST_F(LabelTest, PaintsSingleLettersOverAnUntintedOutline) {
    constexpr Color kRed{255, 0, 0};
    constexpr Color kGreen{0, 255, 0};
    Label& text = label("가 bc").outlined(1).tinted(kRed);
    EXPECT_EQ(text.letterCount(), 4);
    text.setLetterOpacity(0, 100);
    text.setLetterColor(2, kGreen);
    text.setLetterOpacity(3, 0);
    // The letters are 0 to 3, the space included; index 4 lies past the end and must change
    // nothing.
    text.setLetterOpacity(4, 0);

    std::vector<Paint> paints;
    for (const Quad& quad : drawn()) paints.push_back(quad[0].paint);
    // Both outlines come before both faces. An outline shares its letter's opacity but not its
    // colour; the space and the clear "c" give no quads.
    EXPECT_EQ(paints, (std::vector<Paint>{{kBlack, 100}, {kBlack}, {kRed, 100}, {kGreen}}));

    text.setText(text.text());
    // Setting even the same text drops the single letters' paint: three visible letters, each with
    // outline and face, make 6 quads.
    EXPECT_EQ(drawn().size(), 6u);
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST_F(LabelTest, StandsInForLettersAndSurvivesADamagedFont) {
    write("cut.ttf", files.read(kFont)->substr(0, 300));
    scene->add<Label>(0, "cut.ttf", 20, "text").boxed({10, 0});
    EXPECT_TRUE(missingAssets().contains("font cut.ttf"));
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(label("😀").size(), label("?").size());
}

}  // namespace
}  // namespace kestrune
