#pragma once

#include <memory>

#include "engine/core/files.h"
#include "engine/core/geometry.h"

namespace kestrune {

/// The open fonts and the atlas of their glyphs.
class FontLibrary {
public:
    explicit FontLibrary(const AssetFiles& files);
    ~FontLibrary();

    /// The window's pixels to a point. Glyphs are made at that size.
    void setPixelScale(Vec2 pixelsPerPoint);
    void purge();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
