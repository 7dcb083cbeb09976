#pragma once

#include "engine/draw/draw_list.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace kestrune {

/// Draws the letters of one text at one place on the screen. An upright text at its own size goes pixel for pixel
/// onto the window's grid; any other is drawn from somewhat larger glyphs, made at a few sizes only.
class LetterPress {
public:
    /// In points.
    struct Look {
        float fontSize;
        float outline;  ///< Above 0, the press draws outlines of that width in place of letters.
        bool italic;
    };

    LetterPress(FontLibrary& fonts, Font& font, const Look& look, const Affine& place);

    void print(DrawList& list, const TextLayout::Letter& letter, Paint paint);

private:
    bool onGrid_;
    Vec2 density_;       ///< The glyphs' pixels to a point of the text.
    Affine fromPixels_;  ///< From those pixels to the screen.
    float baselineOffset_ = 0;
    Vec2 upright_;
    GlyphSet* glyphs_;
};

}  // namespace kestrune
