/*
 * Renders the tiles of a contact sheet: a picture, a skeleton in one pose, or eight frames of each
 * animation. For skeletons, poseOf turns bones and tracks into one matrix and one opacity per
 * bone, and a Puppet paints its parts through them. A pose has the same order as the skeleton's
 * bones, so a part's bone number indexes both. The bounds are measured before anything is drawn,
 * because they fix the size of the tile. Times run from 0 to 1 over an animation, not in seconds.
 */
#include "bake/look/tile.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "bake/art/animation.h"
#include "bake/image/canvas.h"
#include "bake/image/render.h"

namespace kestrune::bake {
namespace {

constexpr std::uint32_t kTileColour = 0xff756e9a;  // A little paler than the sheet, which shows a picture's bounds.
// Fits a sheet's page of 2000 pixels with its margins: 10 above, 1960 of tile, 16 of caption and
// 10 below make 1996.
constexpr double kLongestTile = 1960;
constexpr int kStripFrames = 8;

struct PosedBone {
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};  ///< From the resting drawing to the pose.
    double opacity = 1;
};
using Pose = std::vector<PosedBone>;

// Each bone starts from the finished matrix and opacity of its parent, so a parent must come
// before its children in the skeleton. A negative parent marks a root.
Pose poseOf(const Skeleton& skeleton, const Animation& animation, double time) {
    Pose pose;
    for (const Bone& bone : skeleton.bones) {
        // Scales and opacity need a default other than 0. The channels x, y and rotate are absent
        // without a track, and the map then supplies 0 for them. An opacity track replaces the
        // bone's own opacity.
        std::map<std::string, double> channels{{"scaleX", 1}, {"scaleY", 1}, {"opacity", bone.opacity}};
        for (const Track& track : animation.tracks) {
            // The pose grows by one for each bone, so its size is the index of the bone at hand.
            if (track.bone == std::ssize(pose)) channels[track.channel] = valueAt(track, time);
        }
        PosedBone posed = bone.parent < 0 ? PosedBone() : pose[bone.parent];
        // Cairo applies the last of these calls to a point first: the pivot goes to the origin,
        // then come scale, rotation and the way back with the bone's shift. With the pivot at x =
        // 10 and scaleX 2, a point at 12 becomes 2, then 4, then 14, while the pivot stays at 10.
        cairo_matrix_translate(&posed.matrix, bone.pivot.x + channels["x"], bone.pivot.y + channels["y"]);
        cairo_matrix_rotate(&posed.matrix, channels["rotate"] * std::numbers::pi / 180);
        cairo_matrix_scale(&posed.matrix, channels["scaleX"], channels["scaleY"]);
        cairo_matrix_translate(&posed.matrix, -bone.pivot.x, -bone.pivot.y);
        // Opacity is inherited: a bone at 0.5 under a parent at 0.5 shows at 0.25.
        posed.opacity *= channels["opacity"];
        pose.push_back(posed);
    }
    return pose;
}

// Takes a copy, because inverting overwrites the matrix. A bone scaled to 0 has no inverse, and
// giving such a matrix to cairo would put the canvas into an error state that stops all later
// drawing.
bool isVisible(PosedBone bone) {
    return bone.opacity > 0 && cairo_matrix_invert(&bone.matrix) == CAIRO_STATUS_SUCCESS;
}

Bitmap emptyTile(double width, double height) {
    Bitmap bitmap(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    std::ranges::fill(bitmap.pixels, kTileColour);
    return bitmap;
}

// Leaves the canvas moved, scaled and clipped, so a caller that draws more must save and restore
// it.
void paintStretched(cairo_t* canvas, Bitmap& bitmap, Box box, double opacity) {
    cairo_translate(canvas, box.x, box.y);
    cairo_scale(canvas, box.width / bitmap.width, box.height / bitmap.height);
    cairo_set_source_surface(canvas, surfaceOf(bitmap).get(), 0, 0);
    // Padding repeats the edge pixels, so a stretched edge does not fade into transparency. It
    // also covers the plane without end, which is why the clip below is needed.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas, 0, 0, bitmap.width, bitmap.height);
    cairo_clip(canvas);
    cairo_paint_with_alpha(canvas, opacity);
}

/// Puts the rendered parts of a skeleton into poses, as the game does.
class Puppet {
public:
    // The parts are rendered once and serve every pose. The skeleton is held by reference and must
    // outlive the puppet.
    Puppet(const Skeleton& skeleton, double zoom)
        : skeleton_(skeleton), zoom_(zoom), parts_(renderParts(skeleton, zoom)) {}

    bool showsIn(const Pose& pose) const {
        return std::ranges::any_of(parts_, [&](const RenderedPart& part) { return isVisible(pose[part.bone]); });
    }

    /// Holds the origin and all of `poses`.
    Box boundsOf(const std::vector<Pose>& poses) const {
        // Starts with a small box around the origin, so there is something to draw even when no
        // part is visible.
        Point low{-6, -6};
        Point high{6, 6};
        for (const Pose& pose : poses) {
            for (const auto& [bone, box, bitmap] : parts_) {
                if (!isVisible(pose[bone])) continue;
                for (const int corner : {0, 1, 2, 3}) {
                    // Corners 0 to 3 are top left, top right, bottom left and bottom right. All
                    // four are needed, as a rotation can make any of them the outermost.
                    Point point{box.x + corner % 2 * box.width, box.y + corner / 2 * box.height};
                    cairo_matrix_transform_point(&pose[bone].matrix, &point.x, &point.y);
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                }
            }
        }
        // The extra point makes up for rounding down the corner. From -6.5 to 6 the box starts at
        // -7 and is 13.5 wide, so it ends at 6.5.
        return {std::floor(low.x), std::floor(low.y), high.x - low.x + 1, high.y - low.y + 1};
    }

    Bitmap draw(const Pose& pose, Box bounds) {
        // Large bounds lower the zoom: 980 points at zoom 4 would give 3920 pixels, so 2 is used.
        const double zoom = std::min(zoom_, kLongestTile / std::max(bounds.width, bounds.height));
        Bitmap tile = emptyTile(bounds.width * zoom, bounds.height * zoom);
        const Canvas canvas = canvasOn(tile);
        cairo_scale(canvas.get(), zoom, zoom);
        cairo_translate(canvas.get(), -bounds.x, -bounds.y);
        // One pixel is 1 / zoom points, which keeps the ground line thin at any zoom.
        drawGround(canvas.get(), bounds, 1 / zoom);
        for (auto& [bone, box, bitmap] : parts_) {
            if (!isVisible(pose[bone])) continue;
            cairo_save(canvas.get());
            cairo_transform(canvas.get(), &pose[bone].matrix);
            // Adds the part's light to what is painted already; the restore below ends this for
            // the next part.
            if (skeleton_.bones[bone].glows) cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ADD);
            paintStretched(canvas.get(), bitmap, box, pose[bone].opacity);
            cairo_restore(canvas.get());
        }
        return tile;
    }

private:
    /// The ground line, with a tick at the origin.
    static void drawGround(cairo_t* canvas, Box bounds, double pixel) {
        cairo_set_source_rgb(canvas, 0.75, 0.9, 0.7);
        cairo_rectangle(canvas, bounds.x, 0, bounds.width, pixel);
        cairo_rectangle(canvas, 0, 0, pixel, 6);
        cairo_fill(canvas);
    }

    const Skeleton& skeleton_;
    double zoom_;
    std::vector<RenderedPart> parts_;
};

}  // namespace

Tile pictureTile(const Picture& picture, double zoom) {
    Bitmap bitmap = renderPicture(picture, std::min(zoom, kLongestTile / std::max(picture.width, picture.height)));
    // A side of at most 2 points is shown 48 pixels long at any zoom; the other side keeps the
    // bitmap's length.
    const auto shown = [](double points, int pixels) { return points <= 2 ? 48.0 : pixels; };  // Made to be stretched.
    const Box box{0, 0, shown(picture.width, bitmap.width), shown(picture.height, bitmap.height)};
    Tile tile{picture.name, emptyTile(box.width, box.height)};
    paintStretched(canvasOn(tile.bitmap).get(), bitmap, box, 1);
    return tile;
}

Tile skeletonTile(const Skeleton& skeleton, double zoom) {
    Puppet puppet(skeleton, zoom);
    // An animation without tracks gives the pose at rest.
    Pose pose = poseOf(skeleton, {}, 0);
    // Many effects are invisible at rest.
    if (!puppet.showsIn(pose) && !skeleton.animations.empty())
        pose = poseOf(skeleton, skeleton.animations.front(), 0.4);
    const Box bounds = puppet.boundsOf({pose});
    // The vertical axis points down and the ground is at 0, so the negated top is the height above
    // the ground.
    return {fmt::format("{} ({:.0f} high)", skeleton.name, -bounds.y), puppet.draw(pose, bounds)};
}

std::vector<Tile> stripTiles(const Skeleton& skeleton, double zoom) {
    Puppet puppet(skeleton, zoom);
    std::vector<Tile> tiles;
    for (const Animation& animation : skeleton.animations) {
        // Dividing by 7 puts the first frame at the start and the last at the very end. Frame 3 of
        // an animation of 1.4 seconds is at 3/7, captioned 0.60 s.
        const auto timeOf = [](int frame) { return frame / (kStripFrames - 1.0); };
        std::vector<Pose> poses;
        poses.reserve(kStripFrames);
        for (int frame = 0; frame < kStripFrames; ++frame) poses.push_back(poseOf(skeleton, animation, timeOf(frame)));
        // All frames share one box, so they have the same size and scale, and movement across the
        // ground stays visible.
        const Box bounds = puppet.boundsOf(poses);
        for (int frame = 0; frame < kStripFrames; ++frame) {
            const std::string caption = frame == 0 ? skeleton.name + " " + animation.name
                                                   : fmt::format("{:.2f} s", timeOf(frame) * animation.duration);
            tiles.push_back({caption, puppet.draw(poses[frame], bounds), frame == 0});
        }
    }
    return tiles;
}

}  // namespace kestrune::bake
