/*
 * Turns image files into plain RGBA pixels in memory and back, with SDL_image doing the PNG work.
 * Reading takes the file's bytes, unseals them if the extension is .ccz, decodes them and copies
 * the result out of SDL's surface. A failure at any of the steps up to the decoded surface ends in
 * an empty image.
 */
#include "engine/draw/image.h"

#include <SDL_image.h>

#include "engine/core/build_settings.h"
#include "engine/core/files.h"
#include "engine/draw/sdl_pointer.h"
#include "engine/draw/texture_container.h"

namespace kestrune {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

Surface decodePng(const std::string& bytes) {
    // Starting the decoder is not safe on two threads at once, and a static is made on one.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    // The stream reads straight from `bytes` without a copy, and IMG_LoadPNG_RW leaves it open, so
    // its owner here closes it.
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

Image readImage(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (bytes && file.extension() == ".ccz") bytes = openTexture(*bytes, buildTextureKey());
    const Surface surface = bytes ? decodePng(*bytes) : nullptr;
    if (!surface) return {};

    Image image = Image::filled(surface->w, surface->h);
    // One block copy would not do, as a surface's rows may be padded: three pixels take 12 bytes
    // in the image, but `pitch` can be more.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
    return image;
}

bool writeImage(const Image& image, const std::filesystem::path& file) {
    // SDL only reads the pixels, though it has no way to say so.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                             image.height, 0, image.bytesPerRow(),
                                                             SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace kestrune
