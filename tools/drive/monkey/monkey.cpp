/*
 * Plays the game with inputs picked by weight, drawing its choices from inputChance, apart from
 * the game's own rolls. After each input it compares the screen's outline with the last one,
 * checks the profile and launches again if the app has ended. A row of inputs without a change
 * sets off the dead-end check.
 */
#include "drive/monkey/monkey.h"

#include <fmt/core.h>

#include "drive/failure.h"
#include "drive/game/screen.h"
#include "drive/monkey/dead_end.h"
#include "drive/monkey/invariants.h"

namespace kestrune::drive {
namespace {

/// After so many inputs that changed nothing, every input is tried in turn.
constexpr int kIdleInputs = 40;

Vec2 anyPoint(Game& game) {
    return {game.inputChance.between(0, kScreen.width), game.inputChance.between(0, kScreen.height)};
}

void tapAnywhere(Game& game) {
    game.tap(anyPoint(game));
}

void pressAnyButton(Game& game) {
    const auto buttons = pressableButtons(game);
    if (buttons.empty()) return tapAnywhere(game);
    game.tap(bringIntoReach(game, *buttons[game.inputChance.below(static_cast<int>(buttons.size()))]));
}

void drag(Game& game) {
    constexpr int kMoves = 4;
    const Vec2 from = anyPoint(game);
    // A quarter of the way: from (0, 0) to (80, 40) each move adds (20, 10), and the fourth
    // arrives.
    const Vec2 stride = (anyPoint(game) - from) * (1.f / kMoves);
    game.down(from);
    for (int move = 1; move <= kMoves; ++move) game.move(from + stride * static_cast<float>(move));
    game.up();
}

void linger(Game& game) {
    game.wait(game.inputChance.between(0, 2));
}

void leaveAndReturn(Game& game) {
    constexpr std::array kLongestAbsences{5.f, 5 * 60.f, 3600.f, 2 * 24 * 3600.f};
    game.enterBackground();
    // The limit is picked first and then a time below it, so that short absences come up as well;
    // one range up to two days would hardly give any.
    game.wait(game.inputChance.between(0, kLongestAbsences[game.inputChance.below(kLongestAbsences.size())]));
    // A kill that was due may have ended the app on the way out, and enterForeground would then
    // throw.
    if (!game.isRunning()) return;
    game.enterForeground();
    game.step();
}

/// The app is closed and opened again, or killed after one of its next few commits, which keeps nothing written later.
void relaunch(Game& game) {
    constexpr int kMostCommits = 3;
    constexpr double kLongestWait = 2;
    if (game.inputChance.below(2) == 0) return game.launch();
    // Allows 0 to 3 more commits. If the app outlives the wait, launch ends it and the kill is
    // forgotten.
    game.killAfter(game.inputChance.below(kMostCommits + 1));
    if (!game.waitUntil(kLongestWait, [&game] { return !game.isRunning(); })) game.launch();
}

struct Habit {
    int percent;
    void (*act)(Game&);
};
// The percentages add up to 100, so each roll from 0 to 99 finds a habit.
constexpr Habit kHabits[] = {
    {60, pressAnyButton}, {15, tapAnywhere}, {14, linger}, {5, drag}, {4, [](Game& game) { game.back(); }},
    {1, leaveAndReturn},  {1, relaunch},
};

void giveAnyInput(Game& game) {
    int roll = game.inputChance.below(100);
    for (const auto& [percent, act] : kHabits) {
        // A roll of 80 becomes 20 and then 5, which is below 14, so it lingers.
        if (roll < percent) return act(game);
        roll -= percent;
    }
}

}  // namespace

void runMonkey(Game& game, std::uint32_t inputs) {
    if (!game.isRunning()) game.launch();
    game.enterForeground();
    std::string outline;
    int idleInputs = 0;
    for (std::uint32_t input = 1; input <= inputs; ++input) {
        giveAnyInput(game);
        std::string now = outlineScreen(game);
        idleInputs = now == outline ? idleInputs + 1 : 0;
        outline = std::move(now);
        if (idleInputs == kIdleInputs) {
            idleInputs = 0;
            if (isDeadEnd(game)) {
                throw Failure("an input that changes the screen",
                              fmt::format("none in {} after {} inputs", game.scene()->name(), input));
            }
        }
        // If the app has just ended, this opens the store anew and so checks what was kept on the
        // disk.
        checkInvariants(game.profile());
        if (!game.isRunning()) game.launch();
    }
}

}  // namespace kestrune::drive
