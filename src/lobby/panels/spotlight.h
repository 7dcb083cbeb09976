#pragma once

#include "app/ui/dimmed.h"
#include "app/ui/ui.h"
#include "engine/scene/cover.h"

namespace kestrune::lobby {

/// The tutorial's overlay with its one hole, and the hand that points at it. While the overlay shows, the back key
/// stops at it; while none does, the back key goes on to what lies beneath, as if there were no lesson.
class Spotlight {
public:
    explicit Spotlight(Ui ui);

    /// Takes the place of the overlay that shows, and lies above all that has opened so far. What runs on the overlay
    /// ends with it. In the hole only `control` answers, and nothing there scrolls; with no control nothing does.
    Dimmed& show(int number, Rect hole, Dimmed::Control control = {});
    void point(Vec2 at, bool upwards);
    void lift();

    /// Of the overlay that shows; 0 when none does.
    int number() const { return number_; }

private:
    Ui ui_;
    Sprite& tutorialPointer;
    /// Above all that the button in the hole may open, which would take the back key from the overlay. It covers
    /// nothing.
    Cover& backKeeper_;
    Dimmed* overlay_ = nullptr;
    int number_ = 0;
};

}  // namespace kestrune::lobby
