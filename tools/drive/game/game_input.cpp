/*
 * Turns touches, buttons, commands and the back key into input for the running app. Each input is
 * posted to the director and a frame follows at once, so its effect can be seen when the method
 * returns. The held finger's place is kept between down, move and up, while taps use a second
 * finger.
 */
#include "drive/failure.h"
#include "drive/game/game.h"
#include "drive/game/screen.h"

namespace kestrune::drive {
namespace {

/// Two fingers, so that a script can tap while it holds.
constexpr int kHoldingFinger = 0;
constexpr int kTappingFinger = 1;

}  // namespace

void Game::feed(const Input& input) {
    if (runsFrames()) director().post(input);
    step();
}

void Game::tap(Vec2 at) {
    requireApp();
    feed(TouchInput{TouchPhase::Began, kTappingFinger, at});
    feed(TouchInput{TouchPhase::Ended, kTappingFinger, at});
}

void Game::down(Vec2 at) {
    requireApp();
    heldFinger_ = at;
    feed(TouchInput{TouchPhase::Began, kHoldingFinger, at});
}

void Game::move(Vec2 to) {
    // With no finger down only a frame passes. endApp clears the finger too, so a drag that
    // outlasts its app goes on without a throw.
    if (!heldFinger_) return step();
    heldFinger_ = to;
    feed(TouchInput{TouchPhase::Moved, kHoldingFinger, to});
}

void Game::up() {
    if (!heldFinger_) return step();
    const Vec2 at = *heldFinger_;
    heldFinger_.reset();
    feed(TouchInput{TouchPhase::Ended, kHoldingFinger, at});
}

void Game::press(const Command& command) {
    const Button* button = pressableButton(*this, command);
    if (!button) throw Failure("button " + describe(command), describeButtons(*this, command));
    tap(bringIntoReach(*this, *button));
}

void Game::send(const Command& command) {
    requireApp();
    // No frame runs in the background, and the deed posted below holds references to locals of
    // this call.
    if (inBackground_) throw Failure("a scene that takes commands", "the app in the background");
    bool known = false;
    std::string sceneName;
    director().post([&] {
        Scene& running = *scene();
        // Copied before the command runs, since that may change the scene or end the app.
        sceneName = running.name();
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) running.dispatchHold(command, phase);
        known = running.dispatch(command);
    });
    step();
    if (!known) throw Failure("the dispatcher " + std::string(command.dispatcher.name), "none in " + sceneName);
}

void Game::back() {
    requireApp();
    if (runsFrames()) director().post(KeyInput{kBackKey, true});
    feed(KeyInput{kBackKey, false});
}

}  // namespace kestrune::drive
