#pragma once

#include "app/ui/widgets.h"
#include "engine/scene/cover.h"
#include "lobby/rules/goods.h"

namespace kestrune::lobby {

// What many of the lobby's panels are put together from.

/// The wide frame of the confirm dialog and the reward popup, centred at this height.
void dialogFrame(Ui ui, float y);

/// The layer of whatever lies over the screen or a part of it: a popup, a dialog, a panel that covers the screen.
/// Hidden at first. While it shows it takes every touch that its own buttons leave, so nothing beneath can be pressed,
/// and the back key sends `close`, the command of its close button, before anything beneath hears of it.
Cover& modalLayer(Ui ui, Command close);
/// The layer of a screen that takes the home screen's place. Hidden at first. It leaves its touches to the scenery
/// behind it, as the screens always have, but the back key sends `close` before anything beneath hears of it.
Cover& fullScreenLayer(Ui ui, Command close);

/// The dimmed screen and the frame of a large popup around `middle`.
void tallFrame(Ui ui, float middle, float halfWidth);
void titlePlate(Ui ui, Vec2 at);
/// Both together, at the usual width.
void titledFrame(Ui ui, float middle, float titleY);

/// Disables a button below an account level, and says so with a padlock and a caption. Returns whether it did.
bool levelLock(Ui ui, Button& button, int level, int neededLevel, Vec2 lockAt, Vec2 captionAt);

/// The icon of a good as lists of rewards show it; `scale` is on top of the icon's own.
Sprite& goodIcon(Ui ui, Good kind, Vec2 at, float scale = 1);

/// Writes a price with its commas, in red when it cannot be paid.
void showPrice(Label& label, int price, bool affordable, Color usual = kWhite);

}  // namespace kestrune::lobby
