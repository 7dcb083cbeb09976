/*
 * Decodes a text, breaks it into lines and places a pen for each letter. Lines are views into the
 * layout's own letters, so that vector must not grow once they are taken. Breaking sets each pen's
 * x from the start of its line; the last pass adds the indent and the baseline, from the top line
 * down. Shrinking comes last and leaves the line breaks as they are.
 */
#include "engine/text/text_layout.h"

#include <span>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace kestrune {
namespace {

using Letters = std::span<TextLayout::Letter>;

constexpr float kLineHeightInEms = 1.15f;

struct Line {
    Letters letters;
    float width;
};

/// Chinese and Japanese, which are written without spaces.
bool isUnspaced(char32_t letter) {
    return (letter >= 0x2e80 && letter <= 0x30ff) || (letter >= 0x3400 && letter <= 0x9fff) ||
           (letter >= 0xff00 && letter <= 0xffef);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Closing marks, and the small kana and the middle dot of Japanese, belong to what stands before them.
    constexpr std::u32string_view kNeverFirst =
        U" .,!?)、。，．！？）」』ー・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    // A space stays with the word before it, so the break comes after the last of several spaces.
    if (after == U' ') return false;
    if (before == U' ') return true;
    return (isUnspaced(before) || isUnspaced(after)) && kNeverFirst.find(after) == kNeverFirst.npos;
}

/// Sets the pens along the first line of `rest`, which holds at least one letter unless there is none.
Line takeLine(Letters rest, Font& font, const TextStyle& style) {
    Line wrapped{};  // Up to the last place where the line may break.
    float x = 0;
    float inkEnd = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t code = rest[i].code;
        if (i > 0) {
            // Spaces before the break belong to the line but not to its width, which ends at the
            // last ink. Leading spaces alone offer no break.
            if (inkEnd > 0 && mayBreakBetween(rest[i - 1].code, code)) wrapped = {rest.first(i), inkEnd};
            x += font.kerning(rest[i - 1].code, code) * style.fontSize;
        }
        rest[i].pen.x = x;
        if (code == U'\n') return {rest.first(i + 1), x};
        x += font.advance(code) * style.fontSize;
        // Spaces may hang over the edge of the box; only ink can force a break.
        if (code == U' ') continue;
        // The first letter is taken even if it is too wide, since breakLines needs every line to
        // use up a letter. Without an earlier break, the word is cut before letter i.
        if (style.box.width > 0 && x > style.box.width && i > 0) {
            return wrapped.letters.empty() ? Line{rest.first(i), inkEnd} : wrapped;
        }
        inkEnd = x;
    }
    return {rest, x};
}

std::vector<Line> breakLines(Letters letters, Font& font, const TextStyle& style) {
    std::vector<Line> lines;
    for (Letters rest = letters; !rest.empty(); rest = rest.subspan(lines.back().letters.size())) {
        lines.push_back(takeLine(rest, font, style));
    }
    // A closing line break opens one more, empty line: "a\n" has two.
    if (!letters.empty() && letters.back().code == U'\n') lines.emplace_back();
    return lines;
}

float indent(Align align, float spare) {
    return align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare;
}

void shrinkToWidth(TextLayout& layout, float width) {
    layout.shrink = width / layout.size.width;
    layout.size = {width, layout.size.height * layout.shrink};
    for (auto& letter : layout.letters) letter.pen = letter.pen * layout.shrink;
}

}  // namespace

TextLayout layOutText(std::string_view text, Font& font, const TextStyle& style) {
    TextLayout layout;
    layout.letters.reserve(text.size());
    for (const char32_t code : decodeUtf8(text)) layout.letters.push_back({code});
    const std::vector<Line> lines = breakLines(layout.letters, font, style);

    const float lineHeight = style.lineHeight > 0 ? style.lineHeight : style.fontSize * kLineHeightInEms;
    layout.size = style.box;
    if (style.box.height <= 0) layout.size.height = lineHeight * static_cast<float>(lines.size());
    if (style.box.width <= 0 && !lines.empty()) layout.size.width = std::ranges::max(lines, {}, &Line::width).width;

    // In a height of 40, with lines of 20 and capitals of 7, the baseline is 40 - 13.5 = 26.5.
    // Capitals then reach 33.5, and their middle is at 30, as is the top line's.
    float baseline = layout.size.height - (lineHeight + font.capHeight() * style.fontSize) / 2;
    for (const Line& line : lines) {
        const float left = indent(style.align, layout.size.width - line.width);
        for (auto& letter : line.letters) letter.pen = {left + letter.pen.x, baseline};
        baseline -= lineHeight;
    }
    if (style.widest > 0 && layout.size.width > style.widest) shrinkToWidth(layout, style.widest);
    return layout;
}

}  // namespace kestrune
