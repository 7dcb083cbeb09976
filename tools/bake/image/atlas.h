#pragma once

#include "bake/image/bitmap.h"

namespace kestrune::bake {

struct Atlas {
    Bitmap texture;
    std::vector<Area> frames;  ///< In the order in which they were given.
};

/// Packs `frames` into one texture and repeats the edge of each around it, so that none fades or bleeds when stretched.
Atlas pack(const std::vector<Bitmap>& frames);

}  // namespace kestrune::bake
