#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "engine/text/coverage.h"

namespace kestrune {

/// Packs white shapes into shared textures, shelf by shelf.
class GlyphAtlas {
public:
    /// The picture's box is in pixels from the pen, with y up. An empty shape gives an empty picture.
    Picture add(const Coverage& shape);

private:
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::shared_ptr<Texture> page_;  ///< Full pages live on in their pictures.
    std::vector<Shelf> shelves_;
};

}  // namespace kestrune
