#pragma once

#include <ranges>

#include "drive/game/game.h"
#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

/// Questions about what the game shows. The nodes that they give are good until the next frame.
namespace kestrune::drive {

/// The nodes of a kind that are visible with all their parents and not scaled to 0, back to front.
template <class Kind>
std::vector<const Kind*> shownNodes(const Game& game) {
    std::vector<const Kind*> found;
    const std::vector<Node*> roots = game.roots();
    for (Node* root : std::views::reverse(roots)) {
        root->forEachShown([&](Node& node) {
            if (const auto* match = dynamic_cast<const Kind*>(&node)) found.push_back(match);
        });
    }
    return found;
}

/// The labels that a player can read: shown, not transparent and not empty.
std::vector<const Label*> readableLabels(const Game& game);
/// The sprites that show the picture of that name and are not transparent.
std::vector<const Sprite*> shownPictures(const Game& game, std::string_view name);
/// Hidden ones included.
int countNodes(const Game& game);

/// The buttons whose centre would take a touch, once their list is scrolled to them. Asking moves nothing.
std::vector<const Button*> pressableButtons(const Game& game);
/// The first of those that sends `command`, or null.
const Button* pressableButton(const Game& game, const Command& command);
/// Scrolls to a pressable button if need be, and gives the point to touch.
Vec2 bringIntoReach(const Game& game, const Button& button);

/// "Agreement 3".
std::string describe(const Command& command);
/// How things stand with the buttons of that command, for a failure's message.
std::string describeButtons(const Game& game, const Command& command);

}  // namespace kestrune::drive
