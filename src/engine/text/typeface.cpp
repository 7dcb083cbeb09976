#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/draw/sdl_pointer.h"

namespace kestrune {
namespace {

/// SDL_ttf measures in whole pixels, so measures are taken at a size at which those are fine enough.
constexpr int kMeasuringSize = 1000;
/// It also takes only whole sizes. At this one, each dot per inch is a quarter of a pixel to the em.
constexpr int kNominalSize = 18;
constexpr float kDotsPerPixel = 4;

struct Metrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, letter, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY, &metrics.advance);
    return metrics;
}

unsigned dotsFor(float pixels) {
    return static_cast<unsigned>(std::max(1.f, std::round(pixels * kDotsPerPixel)));
}

float inEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace

struct Typeface::State {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    SdlPointer<TTF_Font, TTF_CloseFont> measuring;
    SdlPointer<TTF_Font, TTF_CloseFont> drawing;
};

Typeface::Typeface(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    state_->measuring.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!state_->measuring) return;
    TTF_SetFontHinting(state_->measuring.get(), TTF_HINTING_NONE);
    state_->drawing.reset(TTF_OpenFont(file.c_str(), kNominalSize));
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t letter) const {
    return state_->drawing && TTF_GlyphIsProvided32(state_->measuring.get(), letter);
}

float Typeface::advance(char32_t letter) const {
    return inEms(metricsOf(state_->measuring.get(), letter).advance);
}

float Typeface::kerning(char32_t first, char32_t second) const {
    return inEms(TTF_GetFontKerningSizeGlyphs32(state_->measuring.get(), first, second));
}

float Typeface::rise(char32_t letter) const {
    return inEms(metricsOf(state_->measuring.get(), letter).maxY);
}

Coverage Typeface::rasterise(char32_t letter, Vec2 pixelsPerEm, bool hinted) {
    TTF_Font* font = state_->drawing.get();
    TTF_SetFontSizeDPI(font, kNominalSize, dotsFor(pixelsPerEm.x), dotsFor(pixelsPerEm.y));
    TTF_SetFontHinting(font, hinted ? TTF_HINTING_LIGHT : TTF_HINTING_NONE);
    // The shaded form is one byte to a pixel, which is its coverage.
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderGlyph32_Shaded(font, letter, {}, {}));
    if (!surface) return {};

    const Metrics metrics = metricsOf(font, letter);
    Coverage shape = Coverage::blank(std::min(0, metrics.minX), -std::max(TTF_FontAscent(font), metrics.maxY),
                                     surface->w, surface->h);
    for (int row = 0; row < shape.height; ++row) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch, shape.width,
                    shape.values.begin() + row * shape.width);
    }
    return shape;
}

}  // namespace kestrune
