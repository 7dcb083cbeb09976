/*
 * Finds the drawn part of a bitmap, cuts it out, turns premultiplied colours into straight ones,
 * and converts bitmaps to and from PNG. Bitmaps from cairo are premultiplied, while PNG stores
 * straight alpha, so they must pass through straightened before they are encoded.
 */
#include "bake/image/bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

// A pixel is one 32-bit number with alpha on top, so the order of its bytes in memory depends on
// the machine.
constexpr auto kPngFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr int kColourShifts[] = {16, 8, 0};

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

std::uint32_t unmultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 0xff) return pixel;
    std::uint32_t straight = alpha << 24;
    for (const int shift : kColourShifts) {
        // Half of alpha is added to round to the nearest: 0x40 at alpha 0x80 gives (64 * 255 + 64)
        // / 128 = 128. The cap keeps a colour above its alpha from spilling into the next channel.
        straight |= std::min(0xffu, ((pixel >> shift & 0xff) * 0xff + alpha / 2) / alpha) << shift;
    }
    return straight;
}

/// The colour of the most opaque neighbour. Filtering reaches no further than that.
std::uint32_t colourBeside(const Bitmap& bitmap, int x, int y) {
    std::uint32_t strongest = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            // Alpha is the top byte, so the largest number is the most opaque pixel; among equals
            // the larger colour value wins.
            strongest = std::max(strongest, bitmap.at(column, row));
        }
    }
    return alphaOf(strongest) > 0 ? strongest & 0xffffff : 0;
}

}  // namespace

Area inkOf(const Bitmap& bitmap) {
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (alphaOf(bitmap.at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Nothing was drawn, so the area is empty.
    if (right < 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The far edges are exclusive, so adding 2 takes in one more pixel: ink only at x = 5 in a
    // width of 10 gives left 4 and width 3.
    return {left, top, std::min(right + 2, bitmap.width) - left, std::min(bottom + 2, bitmap.height) - top};
}

Bitmap cropped(const Bitmap& bitmap, Area area) {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.at(x, y) = bitmap.at(area.x + x, area.y + y);
    }
    return part;
}

Bitmap straightened(Bitmap bitmap) {
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), unmultiplied);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Filling in place does not spread colours further, because filled pixels keep alpha 0
            // and colourBeside ignores a strongest pixel without alpha.
            if (alphaOf(bitmap.at(x, y)) == 0) bitmap.at(x, y) = colourBeside(bitmap, x, y);
        }
    }
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = kPngFormat,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; writing then sets `size` to the bytes really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw Fault(image.message);
    }
    return {buffer.get(), size};
}

Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw Fault(image.message);
    // Set between the two calls: the header is known by now, and finishing converts the pixels to
    // this format.
    image.format = kPngFormat;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) throw Fault(image.message);
    return bitmap;
}

}  // namespace kestrune::bake
