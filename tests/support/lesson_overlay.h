#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "app/ui/dimmed.h"
#include "app/ui/story_player.h"
#include "drive/game/screen.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/shell/game_title.h"

namespace kestrune::drive {

/// Its hole shows what a page's help explains; it is no lesson.
inline constexpr std::string_view kHelpNote = "TutorialInfo";
/// The presses that only move a lesson's telling on: its story, a summon's reveal and the reward that ends it.
inline constexpr Command kSkipStory{kStorySkip, 0};
inline constexpr Command kCloseSummonResult{lobby::kServantCallback, lobby::UnitTag::CloseSummonResult};
inline constexpr Command kCloseRewards{lobby::kMenu, lobby::MenuTag::CloseRewards};

/// The lobby while it is the running scene; null otherwise.
inline lobby::GameTitle* shownLobby(const Game& game) {
    return dynamic_cast<lobby::GameTitle*>(game.scene());
}

/// Whether the lobby tells a lesson's story now.
inline bool isLessonStoryShown(const Game& game) {
    const lobby::GameTitle* lobby = shownLobby(game);
    return lobby && lobby->guide && lobby->guide->isStoryShown();
}

/// The lesson's overlay that shows now; null when none does.
inline const Dimmed* lessonOverlay(const Game& game) {
    for (const Dimmed* shown : shownNodes<Dimmed>(game)) {
        if (shown->name() == kHelpNote || shown->stencilRects().empty() || shown->shownOpacity() == 0) continue;
        return shown;
    }
    return nullptr;
}

/// The holes of the lesson's step that shows, as text; empty when none does.
inline std::string lessonHoles(const Game& game) {
    const Dimmed* shown = lessonOverlay(game);
    if (!shown) return "";
    std::string holes;
    for (const Rect& hole : shown->stencilRects()) {
        holes += fmt::format("({} {} {} {})", hole.x, hole.y, hole.width, hole.height);
    }
    return holes;
}

}  // namespace kestrune::drive
