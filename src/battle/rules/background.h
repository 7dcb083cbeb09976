#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/rules/stage.h"
#include "engine/core/geometry.h"

namespace kestrune::battle {

/// The place that a floor is set in.
struct Background {
    int number = 0;              ///< selects the sheet and the pictures; 0 is the training yard
    std::optional<int> mapName;  ///< the number of its "mapName" text
    bool eclipse = false;        ///< the last chapter: the overlay shows and the moving planes are tinted

    /// The colour of the moving planes.
    constexpr Color tint() const { return eclipse ? Color{204, 118, 124} : kWhite; }
};

/// One depth of the background. The first is a single still tile; the others are three tiles that wrap around.
struct BackgroundPlane {
    int number;  ///< 1..6, from the back
    int z;
    float scale;
    double lag;  ///< the scroll step is divided by this; 0 for the plane that stands still
    bool emptyInTrainingYard = false;

    constexpr bool moves() const { return lag > 0; }
    /// How far its tiles move in a frame in which the run advances by `step`.
    constexpr float shift(float step) const { return moves() ? static_cast<float>(step / lag) : 0; }
};

inline constexpr std::array<BackgroundPlane, 6> kBackgroundPlanes{{
    {1, 0, 2.228f, 0},
    {2, 1, 2.228f, 1.8, true},
    {3, 2, 2.228f, 1.3},
    {4, 3, 2.228f, 1.1, true},
    {5, 4, 1.112f, 1},
    {6, 8, 2.228f, 0.75},
}};

inline constexpr float kTileWidth = 1136;
/// Where the three tiles of a moving plane start.
inline constexpr std::array kTileStarts{0.0f, kTileWidth, -kTileWidth};
/// Drawn over the back plane, at its scale, during the eclipse.
inline constexpr const char* kEclipseOverlay = "Bg_Stage01_01_01.png";

Background backgroundOf(const Stage& stage);

/// Whether the floor opens a new chapter, so that the background is built again.
bool changesBackground(const Stage& stage);

/// The sprite sheet of a background.
std::string backgroundSheet(int number);

/// The picture of a plane's tiles; "null.png" where the place has none.
std::string planePicture(int number, const BackgroundPlane& plane);

/// How far the run advances in a frame. `dashPercent` is the dash's bonus, or 0 outside a dash.
float scrollStep(float moveSpeed, float dashPercent, bool shooting);

/// Brings a tile that has left the row back in at the other end.
constexpr float wrapTile(float x) {
    if (x > 2 * kTileWidth) return x - 3 * kTileWidth;
    return x < -2 * kTileWidth ? x + 3 * kTileWidth : x;
}

}  // namespace kestrune::battle
