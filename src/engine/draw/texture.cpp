/*
 * Gives out a file's pixels, decoded on another thread or on the spot, and tracks which rows of a
 * canvas were painted.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace kestrune {
namespace {

bool decodingAhead = false;

}  // namespace

void Texture::setDecodingAhead(bool enabled) {
    decodingAhead = enabled;
}

void Texture::decodeAhead() {
    // `get` leaves the future invalid again, so `taken_` is what stops a second decode once the
    // pixels were handed out.
    if (decodingAhead && !taken_ && !decoding_.valid()) decoding_ = std::async(std::launch::async, readImage, file_);
}

bool Texture::isDecoded() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Image Texture::takeImage() {
    taken_ = true;
    Image image = decoding_.valid() ? decoding_.get() : readImage(file_);
    if (image.empty()) reportMissing("picture", file_.filename().string());
    return image;
}

void Texture::paint(const Image& patch, int left, int top) {
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width, &canvas_.at(left, top + row));
    }
    // One span covers all: rows 2 to 5 and then 10 to 12 give 2 to 12. An `end` of 0 means nothing
    // is painted yet, and then the default `first` must not enter the minimum.
    painted_ = {painted_.end == 0 ? top : std::min(painted_.first, top), std::max(painted_.end, top + patch.height)};
}

Texture::Rows Texture::takePaintedRows() {
    return std::exchange(painted_, {});
}

}  // namespace kestrune
