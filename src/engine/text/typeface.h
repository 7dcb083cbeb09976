#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/text/coverage.h"

namespace kestrune {

/// One font file. Its measures are in ems, and so the same at every size.
class Typeface {
public:
    /// A file that is no font gives a typeface that has no letters.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    // The other calls are only for letters that the typeface has.
    bool has(char32_t letter) const;

    float advance(char32_t letter) const;
    float kerning(char32_t first, char32_t second) const;
    /// How far the letter rises above the baseline.
    float rise(char32_t letter) const;
    /// Hinting moves level edges onto whole pixels.
    Coverage rasterise(char32_t letter, Vec2 pixelsPerEm, bool hinted);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
