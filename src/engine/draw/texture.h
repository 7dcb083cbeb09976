#pragma once

#include <future>
#include <memory>

#include "engine/draw/image.h"

namespace kestrune {

/// Pixels that pictures are cut from: those of a file, or a canvas that is painted as the game goes. A file is not
/// decoded until a renderer needs it. The renderer keeps its own copy for as long as the texture lives, so a texture
/// depends on no window. It must be owned by a `shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Rows from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    explicit Texture(std::filesystem::path file) : file_(std::move(file)) {}
    explicit Texture(Image canvas) : canvas_(std::move(canvas)) {}

    /// Turned on while a window shows every frame. Without one, most textures are never needed.
    static void setDecodingAhead(bool enabled);
    /// Begins decoding on another thread, if that is turned on and nobody has had the pixels yet.
    void decodeAhead();
    /// Whether `takeImage` would answer at once.
    bool isDecoded() const;
    /// The file's pixels, of which the texture keeps none. A damaged file is reported and gives an empty image.
    Image takeImage();

    /// Empty for the texture of a file.
    const Image& canvas() const { return canvas_; }
    void paint(const Image& patch, int left, int top);
    /// What was painted since the last call.
    Rows takePaintedRows();
    bool isRepainted() const { return painted_.first < painted_.end; }

private:
    std::filesystem::path file_;
    std::future<Image> decoding_;
    bool taken_ = false;
    Image canvas_;
    Rows painted_;
};

}  // namespace kestrune
