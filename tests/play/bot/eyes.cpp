/*
 * Answers the bot's questions about what the running game shows, from the lists that drive
 * returns, and changes nothing in it. Buttons are told apart by the dispatcher and tag of their
 * command. The name of the help note keeps it apart from an overlay whose hole asks for a touch.
 */
#include "eyes.h"

#include <algorithm>

#include "app/ui/dimmed.h"
#include "drive/game/screen.h"

namespace kestrune::bot {
namespace {

/// Its hole shows what it explains, and a touch anywhere else closes it.
constexpr std::string_view kHelpNote = "TutorialInfo";

}  // namespace

std::string_view sceneName(const drive::Game& game) {
    const Scene* scene = game.scene();
    return scene ? std::string_view(scene->name()) : "none";
}

const Button* buttonFor(const drive::Game& game, std::string_view dispatcher, int tag) {
    for (const Button* button : drive::pressableButtons(game)) {
        if (button->command().dispatcher.name == dispatcher && button->command().tag == tag) return button;
    }
    return nullptr;
}

bool sees(const drive::Game& game, std::string_view dispatcher, int tag) {
    return buttonFor(game, dispatcher, tag) != nullptr;
}

bool reads(const drive::Game& game, std::string_view words) {
    for (const Label* label : drive::readableLabels(game)) {
        if (label->text().find(words) != std::string::npos) return true;
    }
    return false;
}

std::optional<Rect> pointedHole(const drive::Game& game) {
    for (const Dimmed* overlay : drive::shownNodes<Dimmed>(game)) {
        // Passes over an overlay with no hole, one still fully transparent, and the help note,
        // whose hole explains instead of asking for a press. The search then goes on to the next
        // overlay.
        if (overlay->name() == kHelpNote || overlay->stencilRects().empty() || overlay->shownOpacity() == 0) continue;
        return overlay->stencilRects().front();
    }
    return std::nullopt;
}

bool showsHelp(const drive::Game& game) {
    const auto overlays = drive::shownNodes<Dimmed>(game);
    return std::ranges::any_of(overlays, [](const Dimmed* overlay) { return overlay->name() == kHelpNote; });
}

}  // namespace kestrune::bot
