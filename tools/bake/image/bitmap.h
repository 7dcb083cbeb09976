#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::bake {

/// Pixels, measured from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Area&) const = default;
};

/// Rows of 0xAARRGGBB, from the top.
struct Bitmap {
    explicit Bitmap(int columns = 0, int rows = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

/// All that is not transparent and, where there is room, one pixel around it, over which its edge can fade.
Area inkOf(const Bitmap& bitmap);

Bitmap cropped(const Bitmap& bitmap, Area area);

/// Turns premultiplied alpha into straight alpha, and bleeds the colours into the transparent pixels beside them.
Bitmap straightened(Bitmap bitmap);

std::string encodePng(const Bitmap& bitmap);
Bitmap decodePng(std::string_view bytes);

}  // namespace kestrune::bake
