/*
 * Copies each shape, with a clear rim, into the next free spot of a shared page and returns a
 * picture of that spot. Shelves describe the current page only; when neither a shelf nor the space
 * below has room, a new page replaces it.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/draw/texture.h"

namespace kestrune {
namespace {

constexpr int kPageSide = 1024;
/// Shelves come in multiples of this height, so that glyphs of nearly the same height share one.
constexpr int kShelfStep = 8;
/// A clear rim, into which the edge fades when the glyph is drawn between pixels.
constexpr int kRim = 1;
// Clear pixels are white too, so filtering at an edge blends only the opacity and brings in no
// dark fringe.
constexpr Pixel kClearWhite{255, 255, 255, 0};

}  // namespace

Picture GlyphAtlas::add(const Coverage& shape) {
    const int width = shape.width + 2 * kRim;
    const int height = shape.height + 2 * kRim;
    if (shape.values.empty() || width > kPageSide || height > kPageSide) return {};

    const int left = shape.left - kRim;
    const int top = shape.top - kRim;
    Image patch = Image::filled(width, height, kClearWhite);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) patch.at(x, y).a = static_cast<std::uint8_t>(shape.at(left + x, top + y));
    }

    Shelf& shelf = shelfFor(width, height);
    const Vec2 spot{shelf.filled, shelf.top};
    page_->paint(patch, shelf.filled, shelf.top);
    shelf.filled += width;

    // Turns y from down to up: a top of -10 and a height of 12 put the bottom 2 below the pen, so
    // the corner is at -2.
    const Vec2 corner{left, -(top + height)};
    const Vec2 size{width, height};
    return {page_,
            {size.x, size.y},
            {corner.x, corner.y, size.x, size.y},
            {spot.x / kPageSide, spot.y / kPageSide, size.x / kPageSide, size.y / kPageSide}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up to a whole step: 13 becomes 16, and 16 stays.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.filled + width <= kPageSide) return shelf;
    }
    // Without shelves the page counts as full, so the first glyph makes the first page.
    const int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight <= kPageSide) return shelves_.emplace_back(top, shelfHeight);

    page_ = std::make_shared<Texture>(Image::filled(kPageSide, kPageSide, kClearWhite));
    shelves_.clear();
    return shelves_.emplace_back(0, shelfHeight);
}

}  // namespace kestrune
