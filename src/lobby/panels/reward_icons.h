#pragma once

#include "app/ui/ui.h"
#include "lobby/rules/event_reward.h"

namespace kestrune::lobby {

/// The icon of a good that stands in a line of text.
Sprite& smallIcon(Ui ui, Good kind, Vec2 at);
/// The icon of a good that fills a cell of the event popup. A material stands for its group.
Sprite& largeIcon(Ui ui, Good kind, Vec2 at);
/// The same, made smaller where it would stand taller than `most`, so that it leaves room for its amount.
Sprite& largeIcon(Ui ui, Good kind, Vec2 at, float most);

/// "x 3".
std::string timesText(int amount);

/// The stamp on what has been claimed; hidden at first.
Sprite& claimedStamp(Ui ui, Vec2 at, float scale = 1);

}  // namespace kestrune::lobby
