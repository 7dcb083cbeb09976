/*
 * Judges whether a screen is stuck by comparing outlines of it, made of label texts without
 * digits, enabled buttons and the scene's name. The attempts are listed first and then played on
 * the game itself, so the check leaves its marks on the game. If none of them changes the outline,
 * the game still gets 120 seconds of its own time.
 */
#include "drive/monkey/dead_end.h"

#include "drive/game/screen.h"

namespace kestrune::drive {
namespace {

constexpr float kGridStep = 40;
/// Enough for the lesson that wants its button held.
constexpr double kHoldSeconds = 5;
constexpr double kPatienceSeconds = 120;

using Attempt = std::function<void()>;

void hold(Game& game, const Command& command) {
    const Button* button = pressableButton(game, command);
    if (!button) return;
    game.down(bringIntoReach(game, *button));
    game.wait(kHoldSeconds);
    game.up();
}

std::vector<Attempt> everyInput(Game& game) {
    std::vector<Attempt> attempts;
    for (const Button* button : pressableButtons(game)) {
        // Keeps the command, not the button: earlier attempts run frames, after which the pointer
        // may no longer be good.
        attempts.emplace_back([&game, command = button->command()] {
            if (pressableButton(game, command)) game.press(command);
        });
        attempts.emplace_back([&game, command = button->command()] { hold(game, command); });
    }
    attempts.emplace_back([&game] { game.back(); });
    // Starting half a step in puts the taps at 20, 60, 100 and so on.
    for (float x = kGridStep / 2; x < kScreen.width; x += kGridStep) {
        for (float y = kGridStep / 2; y < kScreen.height; y += kGridStep) {
            attempts.emplace_back([&game, x, y] { game.tap({x, y}); });
        }
    }
    attempts.emplace_back([&game] {
        game.enterBackground();
        game.enterForeground();
    });
    return attempts;
}

}  // namespace

std::string outlineScreen(const Game& game) {
    // An app that ends thus counts as a change, which stops isDeadEnd before its next attempt.
    if (!game.isRunning()) return {};
    std::string outline;
    for (const Label* label : shownNodes<Label>(game)) outline += label->text();
    // "Gold 1,250" and "Gold 980" both become "Gold ".
    std::erase_if(outline, [](char letter) { return (letter >= '0' && letter <= '9') || letter == ','; });
    for (const Button* button : shownNodes<Button>(game)) {
        if (button->isEnabled()) outline += describe(button->command());
    }
    return outline + game.scene()->name();
}

bool isDeadEnd(Game& game) {
    const auto hasChanged = [&game, before = outlineScreen(game)] { return outlineScreen(game) != before; };
    for (const Attempt& attempt : everyInput(game)) {
        attempt();
        if (hasChanged()) return false;
    }
    return !game.waitUntil(kPatienceSeconds, hasChanged);
}

}  // namespace kestrune::drive
