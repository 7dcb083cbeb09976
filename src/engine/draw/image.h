#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kestrune {

/// The bytes red, green, blue and straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Image filled(int width, int height, Pixel pixel = {}) {
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
    }

    bool empty() const { return pixels.empty(); }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Reads a PNG, plain or in a sealed container. A missing or damaged file gives an empty image. Any thread may call.
Image readImage(const std::filesystem::path& file);

/// Writes a PNG and returns whether that worked.
bool writeImage(const Image& image, const std::filesystem::path& file);

}  // namespace kestrune
