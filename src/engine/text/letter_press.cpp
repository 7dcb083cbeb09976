#include "engine/text/letter_press.h"

#include <cmath>

#include "engine/text/glyph_set.h"

namespace kestrune {
namespace {

constexpr float kItalicSlant = 0.21f;
constexpr float kLargestEm = 320;
/// Filtering blurs a glyph unless it has some pixels to spare.
constexpr float kSpareDetail = 1.2f;

float length(Vec2 offset) {
    return std::hypot(offset.x, offset.y);
}

/// Scales that cancel out may leave a rounding error.
bool isUnscaled(const Affine& place) {
    constexpr float kSlack = 1e-4f;
    return length(place.xAxis - Vec2{1, 0}) < kSlack && length(place.yAxis - Vec2{0, 1}) < kSlack;
}

/// The scale rounded up to a power of the root of two, so that a text which grows needs few sizes of glyphs.
float detailFor(const Affine& place) {
    const float scale = std::fmax(0.5f, std::fmax(length(place.xAxis), length(place.yAxis)));
    return std::exp2(std::ceil(2 * std::log2(scale * kSpareDetail)) / 2);
}

/// Sizes that differ by less than a quarter of a pixel share their glyphs.
float toQuarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

}  // namespace

LetterPress::LetterPress(FontLibrary& fonts, Font& font, const Look& look, const Affine& place) {
    const Vec2 window = fonts.pixelScale();
    const float mostDetail = kLargestEm / (look.fontSize * std::max(window.x, window.y));
    onGrid_ = isUnscaled(place) && mostDetail >= 1;
    density_ = window * (onGrid_ ? 1 : std::min(detailFor(place), mostDetail));

    fromPixels_ = place * Affine::placing({}, 0, {1 / density_.x, 1 / density_.y});
    if (onGrid_) {
        const Vec2 origin{place.origin.x * window.x, place.origin.y * window.y};
        fromPixels_.origin = {std::round(origin.x) / window.x, std::round(origin.y) / window.y};
        baselineOffset_ = origin.y - std::round(origin.y);
    }
    upright_ = fromPixels_.direction({look.italic ? kItalicSlant * density_.x / density_.y : 0, 1});
    glyphs_ = &fonts.glyphs(font, {toQuarters(look.fontSize * density_.x), toQuarters(look.fontSize * density_.y),
                                   onGrid_, toQuarters(look.outline * (density_.x + density_.y) / 2)});
}

void LetterPress::print(DrawList& list, const TextLayout::Letter& letter, Paint paint) {
    if (paint.opacity == 0) return;
    const float baseline = letter.pen.y * density_.y + baselineOffset_;
    const auto [picture, x] = glyphs_->place(letter.code, letter.pen.x * density_.x);
    const Vec2 pen = fromPixels_(Vec2{x, onGrid_ ? std::floor(baseline + 0.5f) : baseline});
    list.add(picture, {fromPixels_.xAxis, upright_, pen}, paint);
}

}  // namespace kestrune
