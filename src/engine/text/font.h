#pragma once

#include <list>
#include <unordered_map>

#include "engine/text/typeface.h"

namespace kestrune {

/// A typeface that has an answer for every letter, and remembers its measures, which are in ems. A letter that it
/// lacks is borrowed from another font of the same folder, or else shown as a question mark.
class Font {
public:
    explicit Font(const std::filesystem::path& file);

    bool isUsable() const { return capHeight_ > 0; }
    float capHeight() const { return capHeight_; }
    float advance(char32_t letter) { return sourceOf(letter).advance; }
    float kerning(char32_t first, char32_t second);
    Coverage rasterise(char32_t letter, Vec2 pixelsPerEm, bool hinted);

private:
    struct Source {
        Typeface* typeface = nullptr;  ///< Null for a letter that shows nothing.
        char32_t letter = 0;
        float advance = 0;
    };

    const Source& sourceOf(char32_t letter);
    Source findSource(char32_t letter);
    std::list<Typeface>& neighbours();

    std::filesystem::path folder_;
    Typeface own_;
    float capHeight_;
    std::list<Typeface> neighbours_;  ///< Opened when first needed.
    std::unordered_map<char32_t, Source> sources_;
    std::unordered_map<char32_t, float> kernings_;
};

}  // namespace kestrune
