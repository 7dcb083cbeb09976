#pragma once

#include <compare>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"

namespace kestrune {

class Font;

/// How glyphs are rasterised. All lengths are in pixels.
struct GlyphStyle {
    float emWidth;
    float emHeight;
    /// Whether they are drawn pixel for pixel, as opposed to scaled or turned.
    bool onGrid;
    /// How far the shapes are grown; 0 for the letters themselves.
    float outline = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// The glyphs of one font in one style, each made when it is first drawn.
class GlyphSet {
public:
    struct Placed {
        const Picture& picture;
        float x;  ///< Where to put the picture's origin.
    };

    GlyphSet(Font& font, GlyphAtlas& atlas, const GlyphStyle& style);

    /// The glyph for a pen that stands `x` pixels along its line.
    Placed place(char32_t letter, float x);

private:
    Picture make(char32_t letter, int phase);

    Font& font_;
    GlyphAtlas& atlas_;
    GlyphStyle style_;
    /// Small letters on the grid come in several versions, a fraction of a pixel apart, to be both sharp and evenly
    /// spaced.
    int phases_;
    std::unordered_map<char32_t, Picture> glyphs_;
};

}  // namespace kestrune
