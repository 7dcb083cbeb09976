/*
 * Opens fonts by name and hands out glyph sets that all draw from one atlas. Glyphs depend on the
 * pixel scale, so a change of scale drops them, while the fonts stay.
 */
#include "engine/text/font_library.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/name_map.h"
#include "engine/text/font.h"
#include "engine/text/glyph_set.h"

namespace kestrune {

struct FontLibrary::State {
    const AssetFiles& files;
    Vec2 pixelScale{1, 1};
    NameMap<std::shared_ptr<Font>> fonts;
    GlyphAtlas atlas;
    std::map<std::pair<const Font*, GlyphStyle>, GlyphSet> glyphSets;
};

FontLibrary::FontLibrary(const AssetFiles& files) : state_(std::make_unique<State>(files)) {}

FontLibrary::~FontLibrary() = default;

std::shared_ptr<Font> FontLibrary::find(std::string_view file) {
    return findOrMake(state_->fonts, file, [&] {
        auto font = std::make_shared<Font>(state_->files.find(file).value_or(""));
        if (!font->isUsable()) reportMissing("font", file);
        return font;
    });
}

GlyphSet& FontLibrary::glyphs(Font& font, const GlyphStyle& style) {
    // The key holds the font's address, not its name. Map entries stay put, so the reference
    // outlasts later additions, up to a purge.
    return state_->glyphSets.try_emplace({&font, style}, font, state_->atlas, style).first->second;
}

Vec2 FontLibrary::pixelScale() const {
    return state_->pixelScale;
}

void FontLibrary::setPixelScale(Vec2 pixelsPerPoint) {
    if (std::exchange(state_->pixelScale, pixelsPerPoint) != pixelsPerPoint) purge();
}

void FontLibrary::purge() {
    state_->glyphSets.clear();
    // Pages still held by pictures elsewhere live on; the next glyph starts a new page.
    state_->atlas = {};
}

}  // namespace kestrune
