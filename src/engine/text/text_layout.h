#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace kestrune {

class Font;

enum class Align { Left, Centre, Right };

/// All lengths are in points, and 0 leaves one to the text.
struct TextStyle {
    float fontSize = 0;
    float lineHeight = 0;
    Size box;
    float widest = 0;  ///< A wider text shrinks to this.
    Align align = Align::Left;
};

struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< On the baseline, from the text's bottom left.
    };

    /// One for each letter of the text, spaces and line breaks too.
    std::vector<Letter> letters;
    Size size;
    /// Of the style's font size, what is left after shrinking.
    float shrink = 1;
};

/// Capitals stand in the middle of their line's height.
TextLayout layOutText(std::string_view text, Font& font, const TextStyle& style);

}  // namespace kestrune
