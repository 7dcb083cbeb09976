/*
 * Keeps at most one tutorial overlay alive, together with its number, the pointing hand and the
 * node that holds the back key. `show` starts with `lift`, so each lesson begins from the cleared
 * state. `point` therefore comes after `show`, which would hide the hand again.
 */
#include "lobby/panels/spotlight.h"

#include <utility>

#include "app/ui/widgets.h"
#include "lobby/panels/depth.h"

namespace kestrune::lobby {

Spotlight::Spotlight(Ui ui)
    : ui_(ui.z(Dimmed::kZ)),
      tutorialPointer(pointingHand(ui.z(depth::kPointer))),
      backKeeper_(ui.z(depth::kPointer).add<Cover>().covering({}).hidden()) {}

Dimmed& Spotlight::show(int number, Rect hole, Dimmed::Control control) {
    lift();
    number_ = number;
    overlay_ = &ui_.add<Dimmed>().named(numbered("Tutorial", number));
    overlay_->addStencilRect(hole);
    // With no control given, a function that refuses every touch stands in for it.
    overlay_->keepHolesFor(control ? std::move(control) : [](const Node&, Vec2) { return false; });
    backKeeper_.show();
    return *overlay_;
}

void Spotlight::point(Vec2 at, bool upwards) {
    pointHandAt(tutorialPointer.rotated(upwards ? 180 : 0), at);
}

void Spotlight::lift() {
    if (overlay_) std::exchange(overlay_, nullptr)->removeFromParent();
    number_ = 0;
    tutorialPointer.hide();
    backKeeper_.hide();
}

}  // namespace kestrune::lobby
