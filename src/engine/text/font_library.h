#pragma once

#include <memory>

#include "engine/core/files.h"
#include "engine/core/geometry.h"

namespace kestrune {

class Font;
class GlyphSet;
struct GlyphStyle;

/// The open fonts and the atlas of their glyphs.
class FontLibrary {
public:
    explicit FontLibrary(const AssetFiles& files);
    ~FontLibrary();

    /// A missing or damaged font is reported, and has only letters without width or shape.
    std::shared_ptr<Font> find(std::string_view file);
    /// The glyphs of a font in one style. They are good until the pixel scale changes or the library is purged.
    GlyphSet& glyphs(Font& font, const GlyphStyle& style);

    Vec2 pixelScale() const;
    /// The window's pixels to a point. Glyphs are made at that size.
    void setPixelScale(Vec2 pixelsPerPoint);
    /// Forgets the glyphs; the fonts stay open.
    void purge();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
