#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

/// A bar over a pale trail, which lags behind to show what was just lost.
class Gauge {
public:
    Gauge(Ui ui, Vec2 at, const std::array<const char*, 3>& frameTrailAndBar, Fill fill = Fill::Rightwards);

    void set(float percent);
    /// The bar drops at once, and the trail follows.
    void drain(float percent);
    /// The trail jumps ahead, and the bar follows.
    void refill(float percent, float seconds = 0.3f);

    Bar& bar() const { return bar_; }

private:
    void lead(Bar& leader, Bar& follower, float percent, float seconds);

    Sprite& frame_;
    Bar& trail_;
    Bar& bar_;
};

/// Counts a label down in tenths of a second, and empties it at the end.
void countDown(Label& label, float seconds);

}  // namespace kestrune::battle
