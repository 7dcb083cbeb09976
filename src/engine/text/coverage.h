#pragma once

#include <cstdint>
#include <vector>

namespace kestrune {

/// How much of each pixel a shape covers, from 0 to 255. Coordinates are pixels from the pen, with y down.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    static Coverage blank(int left, int top, int width, int height);

    /// 0 outside the box.
    int at(int x, int y) const;
    /// Raises a pixel inside the box to at least `value`.
    void raise(int x, int y, int value);

    /// Without the blank rows and columns around the shape.
    Coverage trimmed() const;
    /// Moved right by `shift` columns, then with every `factor` columns merged into one.
    Coverage narrowed(int factor, int shift) const;
    /// Grown on all sides by a radius that need not be whole.
    Coverage grown(float radius) const;
};

}  // namespace kestrune
