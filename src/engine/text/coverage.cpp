/*
 * Reshapes masks of pixel coverage, such as those of rasterised letters. Trimming, merging and
 * growing leave their source alone: each makes a blank box that is large enough and raises pixels
 * in it. Reads outside a box give 0, so loops may run past the edges, but writes have to stay
 * inside.
 */
#include "engine/text/coverage.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr int kFull = 255;

void forEachPixel(const Coverage& shape, auto visit) {
    for (int y = shape.top; y < shape.top + shape.height; ++y) {
        for (int x = shape.left; x < shape.left + shape.width; ++x) visit(x, y);
    }
}

}  // namespace

Coverage Coverage::blank(int left, int top, int width, int height) {
    return {left, top, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

int Coverage::at(int x, int y) const {
    const bool isInside = x >= left && x < left + width && y >= top && y < top + height;
    return isInside ? values[(y - top) * width + x - left] : 0;
}

// There is no bounds check, so the caller must keep to the box. The present value is the lower
// limit: a smaller or negative `value` changes nothing, and overlapping writes keep the highest.
void Coverage::raise(int x, int y, int value) {
    std::uint8_t& pixel = values[(y - top) * width + x - left];
    pixel = static_cast<std::uint8_t>(std::clamp<int>(value, pixel, kFull));
}

Coverage Coverage::trimmed() const {
    // The limits start crossed over, so a shape without ink leaves maxX below minX and gives an
    // empty mask.
    int minX = left + width;
    int maxX = left - 1;
    int minY = top + height;
    int maxY = top - 1;
    forEachPixel(*this, [&](int x, int y) {
        if (at(x, y) == 0) return;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    });
    if (maxX < minX) return {};
    Coverage ink = blank(minX, minY, maxX - minX + 1, maxY - minY + 1);
    forEachPixel(ink, [&](int x, int y) { ink.raise(x, y, at(x, y)); });
    return ink;
}

Coverage Coverage::narrowed(int factor, int shift) const {
    // Divisions round towards zero, so a spare column is left on each side.
    Coverage narrow = blank((left + shift) / factor - 1, top, width / factor + 3, height);
    forEachPixel(narrow, [&](int x, int y) {
        int sum = 0;
        // With factor 3 and shift 1, column 0 averages the source columns -1, 0 and 1.
        for (int column = 0; column < factor; ++column) sum += at(x * factor + column - shift, y);
        narrow.raise(x, y, sum / factor);
    });
    return narrow;
}

Coverage Coverage::grown(float radius) const {
    // A pixel's coverage tells how far the shape's edge lies from its centre; the brush carries that edge outwards.
    const int reach = static_cast<int>(std::ceil(radius));
    struct Bristle {
        int x, y, gain;
    };
    std::vector<Bristle> brush;
    forEachPixel({-reach, -reach, 2 * reach + 1, 2 * reach + 1}, [&](int x, int y) {
        // At radius 1.5 the gain is 382 in the centre, 127 one pixel away and -127 two away, where
        // a full pixel still leaves 128.
        const int gain = static_cast<int>((radius - std::hypot(x, y)) * kFull);
        if (gain > -kFull) brush.push_back({x, y, gain});
    });

    Coverage wide = blank(left - reach, top - reach, width + 2 * reach, height + 2 * reach);
    forEachPixel(*this, [&](int x, int y) {
        const int value = at(x, y);
        if (value == 0) return;
        // A full pixel among full neighbours fills only itself, which spares the brush work inside
        // the shape.
        const bool isInner = std::min({value, at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == kFull;
        if (isInner) return wide.raise(x, y, kFull);
        for (const Bristle& bristle : brush) wide.raise(x + bristle.x, y + bristle.y, value + bristle.gain);
    });
    return wide;
}

}  // namespace kestrune
