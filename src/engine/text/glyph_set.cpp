/*
 * Picks a version of a letter for the pen's position and makes it on first use: rasterised, merged
 * to real pixels, grown, trimmed and put in the atlas.
 */
#include "engine/text/glyph_set.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/text/font.h"

namespace kestrune {
namespace {

constexpr float kSmallEm = 32;
constexpr int kSmallPhases = 3;

}  // namespace

GlyphSet::GlyphSet(Font& font, GlyphAtlas& atlas, const GlyphStyle& style)
    : font_(font), atlas_(atlas), style_(style), phases_(style.onGrid && style.emWidth < kSmallEm ? kSmallPhases : 1) {}

GlyphSet::Placed GlyphSet::place(char32_t letter, float x) {
    int phase = 0;
    if (style_.onGrid) {
        // With 3 phases, x = 10.4 gives 31 steps: pixel 10 and phase 1, a third of a pixel to the
        // right.
        const float steps = std::floor(x * phases_ + 0.5f);
        x = std::floor(steps / phases_);
        phase = clampToInt(steps - x * phases_);
    }
    const auto [glyph, isNew] = glyphs_.try_emplace(letter * phases_ + phase);
    if (isNew) glyph->second = make(letter, phase);
    return {glyph->second, x};
}

Picture GlyphSet::make(char32_t letter, int phase) {
    const Coverage wide = font_.rasterise(letter, {style_.emWidth * phases_, style_.emHeight}, style_.onGrid);
    const Coverage shape = wide.narrowed(phases_, phase);
    // Growing comes after merging, so the radius is in real pixels both ways.
    return atlas_.add((style_.outline > 0 ? shape.grown(style_.outline) : shape).trimmed());
}

}  // namespace kestrune
