#pragma once

#include "app/ui/ui.h"
#include "engine/store/store_notice.h"

namespace kestrune {

struct GamesList;

/// Every card's way out.
inline constexpr Dispatcher kSystemClose{"SystemClose"};

/// Returns the bar that shows how far the video has come.
Bar& videoCard(Ui ui);
void gamesListCard(Ui ui, const GamesList& list);
void storeNoticeCard(Ui ui, StoreNotice notice);

}  // namespace kestrune
