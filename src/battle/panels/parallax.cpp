/*
 * Draws the running scenery as stacked planes that scroll at their own rates. The planes are
 * created once, and a change of background swaps the tiles inside them, so their depth order
 * holds.
 */
#include "battle/panels/parallax.h"

#include "engine/scene/director.h"

namespace kestrune::battle {

Parallax::Parallax(Ui ui) : ui_(ui) {
    for (std::size_t row = 0; row < planes_.size(); ++row) planes_[row] = &ui.z(kBackgroundPlanes[row].z).add<Group>();
}

void Parallax::show(const Background& background) {
    // Comes first, as the tiles below take their pictures from this sheet.
    director().pictures().loadSheet(backgroundSheet(background.number));
    for (std::size_t row = 0; row < planes_.size(); ++row) {
        const BackgroundPlane& plane = kBackgroundPlanes[row];
        const auto addTile = [&](std::string_view picture, float x) -> Sprite& {
            return ui_.in(*planes_[row]).image(picture, {x, 0}).anchored(anchor::kBottomLeft).scaled(plane.scale);
        };
        const std::string picture = planePicture(background.number, plane);
        planes_[row]->removeChildren();
        // A moving plane gets a tinted tile at each start position, a still one a single untinted
        // tile and, in an eclipse, the overlay above it.
        if (plane.moves()) {
            for (const float x : kTileStarts) addTile(picture, x).tinted(background.tint());
        } else {
            addTile(picture, 0);
            if (background.eclipse) addTile(kEclipseOverlay, 0);
        }
    }
}

void Parallax::scroll(float step) {
    for (std::size_t row = 0; row < planes_.size(); ++row) {
        const float shift = kBackgroundPlanes[row].shift(step);
        // A tile that has run out is moved round by wrapTile() and used again.
        for (const auto& tile : planes_[row]->children()) tile->setPosition({wrapTile(tile->position().x + shift), 0});
    }
}

}  // namespace kestrune::battle
