/*
 * Packs bitmaps into one texture. It estimates a side length, sets the frames on shelves no longer
 * than that, then sizes the texture to what was used and copies each frame with its border. Places
 * keep the order of the input, whatever order the packing takes.
 */
#include "bake/image/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr int kBorder = 2;
constexpr int kLongestSide = 8192;

int bordered(int length) {
    return length + 2 * kBorder;
}

int squareSide(const std::vector<Bitmap>& frames) {
    double area = 0;
    int widest = 1;
    for (const Bitmap& frame : frames) {
        area += bordered(frame.width) * bordered(frame.height);
        widest = std::max(widest, bordered(frame.width));
    }
    // The extra 15 percent allows for gaps. Four frames of 96 x 96 take 100 x 100 each, which
    // gives a side of 214: two shelves of two, and a texture of 200 x 200.
    return std::max(widest, static_cast<int>(std::sqrt(area * 1.15)));
}

/// Shelves, the tallest frames first; each frame goes on the first shelf that has room.
std::vector<Area> shelve(const std::vector<Bitmap>& frames) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, no later frame is higher than the shelf its first frame opened.
    // Equal heights keep their order.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return frames[index].height; });

    const int side = squareSide(frames);
    std::vector<Area> shelves;
    std::vector<Area> places(frames.size());
    for (const std::size_t index : order) {
        const Bitmap& frame = frames[index];
        auto shelf =
            std::ranges::find_if(shelves, [&](Area used) { return used.width + bordered(frame.width) <= side; });
        // A new shelf has room for its frame, since the side is at least as long as the widest
        // bordered frame.
        if (shelf == shelves.end()) {
            const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
            shelf = shelves.insert(shelf, {0, top, 0, bordered(frame.height)});
        }
        places[index] = {shelf->width + kBorder, shelf->y + kBorder, frame.width, frame.height};
        shelf->width += bordered(frame.width);
    }
    return places;
}

void paste(const Bitmap& frame, Area place, Bitmap& texture) {
    for (int y = -kBorder; y < frame.height + kBorder; ++y) {
        for (int x = -kBorder; x < frame.width + kBorder; ++x) {
            // Clamping repeats the nearest edge pixel in the border. It needs frames of at least 1
            // x 1 pixel.
            texture.at(place.x + x, place.y + y) =
                frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
        }
    }
}

}  // namespace

Atlas pack(const std::vector<Bitmap>& frames) {
    std::vector<Area> places = shelve(frames);
    int width = 1;
    int height = 1;
    for (const Area& place : places) {
        width = std::max(width, place.x + place.width + kBorder);
        height = std::max(height, place.y + place.height + kBorder);
    }
    // Checked before the texture is allocated.
    if (std::max(width, height) > kLongestSide)
        throw Fault(fmt::format("{} x {} pixels are too many for one texture", width, height));

    Bitmap texture(width, height);
    for (std::size_t index = 0; index < frames.size(); ++index) paste(frames[index], places[index], texture);
    return {std::move(texture), std::move(places)};
}

}  // namespace kestrune::bake
