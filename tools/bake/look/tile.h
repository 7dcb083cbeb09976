#pragma once

#include "bake/art/drawings.h"
#include "bake/image/bitmap.h"

namespace kestrune::bake {

/// One cell of a contact sheet, on the sheet's background.
struct Tile {
    std::string caption;
    Bitmap bitmap;
    bool startsRow = false;
};

inline constexpr std::uint32_t kDusk = 0xff6b6490;

Tile pictureTile(const Picture& picture, double zoom);
Tile skeletonTile(const Skeleton& skeleton, double zoom);
/// A row of frames for each animation.
std::vector<Tile> stripTiles(const Skeleton& skeleton, double zoom);

}  // namespace kestrune::bake
