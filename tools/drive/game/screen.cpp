/*
 * Answers what a player could see and press, by walking the node trees of the running game. A
 * button is pressable when the touch router would give it a touch on its centre, if need be after
 * its scroll lists have moved to it. Asking puts the lists back at once, while bringIntoReach
 * leaves them scrolled for the tap that follows.
 */
#include "drive/game/screen.h"

#include <fmt/core.h>

#include "engine/nodes/scroll_view.h"

namespace kestrune::drive {
namespace {

int countTree(const Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += countTree(*child);
    return count;
}

/// Innermost first.
std::vector<ScrollView*> listsAround(const Node& node) {
    std::vector<ScrollView*> lists;
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(above)) lists.push_back(list);
    }
    return lists;
}

/// Who would get a touch on the button's centre as things stand; null for nobody, as off the screen.
const Node* takerAt(const Game& game, const Button& button) {
    const Vec2 centre = button.screenBox().centre();
    return kScreenBox.contains(centre) ? TouchRouter::nodeAt(game.roots(), centre) : nullptr;
}

/// The same with the button's lists scrolled to it, and then put back.
const Node* takerAfterScrolling(const Game& game, const Button& button) {
    // A button that already takes the touch is answered for without moving a list.
    if (takerAt(game, button) == &button) return &button;
    std::vector<std::pair<Node*, Vec2>> places;
    for (ScrollView* list : listsAround(button)) {
        // The place is noted before peekAt moves the content. The lists stay moved until the loop
        // below, so the touch has to be routed in between and no frame may run there.
        places.emplace_back(&list->content(), list->content().position());
        list->peekAt(button);
    }
    const Node* taker = takerAt(game, button);
    for (const auto& [content, place] : places) content->setPosition(place);
    return taker;
}

bool canPress(const Game& game, const Button& button) {
    return game.takesInput() && button.isEnabled() && takerAfterScrolling(game, button) == &button;
}

}  // namespace

std::vector<const Label*> readableLabels(const Game& game) {
    auto labels = shownNodes<Label>(game);
    // shownNodes does not look at opacity, so transparent labels are dropped here.
    std::erase_if(labels, [](const Label* label) { return label->shownOpacity() == 0 || label->text().empty(); });
    return labels;
}

std::vector<const Sprite*> shownPictures(const Game& game, std::string_view name) {
    auto sprites = shownNodes<Sprite>(game);
    std::erase_if(
        sprites, [name](const Sprite* sprite) { return sprite->pictureName() != name || sprite->shownOpacity() == 0; });
    return sprites;
}

int countNodes(const Game& game) {
    int count = 0;
    for (const Node* root : game.roots()) count += countTree(*root);
    return count;
}

std::vector<const Button*> pressableButtons(const Game& game) {
    auto buttons = shownNodes<Button>(game);
    std::erase_if(buttons, [&](const Button* button) { return !canPress(game, *button); });
    return buttons;
}

const Button* pressableButton(const Game& game, const Command& command) {
    for (const Button* button : shownNodes<Button>(game)) {
        // The command is compared first, since canPress may have to scroll lists and route a
        // touch.
        if (button->command() == command && canPress(game, *button)) return button;
    }
    return nullptr;
}

Vec2 bringIntoReach(const Game& game, const Button& button) {
    if (takerAt(game, button) != &button) {
        for (ScrollView* list : listsAround(button)) list->reveal(button);
    }
    // Read after the scrolling, which moves the button's box.
    return button.screenBox().centre();
}

std::string describe(const Command& command) {
    return fmt::format("{} {}", command.dispatcher.name, command.tag);
}

std::string describeButtons(const Game& game, const Command& command) {
    // The order matters: without an app scene() is null, so the last line may only be reached
    // while one runs.
    if (!game.isRunning()) return "no running app";
    if (!game.takesInput()) return game.isInBackground() ? "the app in the background" : "a scene that is being left";
    if (pressableButton(game, command)) return "one that can be pressed";
    for (const Button* button : shownNodes<Button>(game)) {
        if (button->command() != command) continue;
        // Only the first shown button of the command is explained, as each path from here on
        // returns.
        if (!button->isEnabled()) return "it disabled";
        // The taker cannot be this button: it is enabled and the game takes input, so
        // pressableButton would have found it above.
        const Node* taker = takerAfterScrolling(game, *button);
        if (const auto* other = dynamic_cast<const Button*>(taker)) return "it under " + describe(other->command());
        return taker ? "that something else takes the touch" : "it out of reach";
    }
    return "none shown in " + game.scene()->name();
}

}  // namespace kestrune::drive
