/*
 * Drives buttons and touches through a director and records what reaches the scene. Input is
 * posted and then stepped, so a test can read the recorded clicks and phases as soon as a helper
 * returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/button.h"
#include "engine/scene/director.h"
#include "support/temporary_folder.h"

namespace kestrune {

/// A scene that writes down what its buttons send.
class RecordingScene final : public Scene {
public:
    static constexpr Dispatcher kClick{"click"};
    static constexpr Dispatcher kHold{"hold"};

    RecordingScene() : Scene("Recording") {
        bind(kClick, [this](int tag) { clicks.push_back(tag); });
        bindHold(kHold, [this](TouchPhase phase) { phases.push_back(phase); });
    }

    void onKeyReleased(Key) override { ++backKeys; }

    std::vector<int> clicks;
    std::vector<TouchPhase> phases;
    int backKeys = 0;
};

/// A director without assets, with an empty scene on stage.
class StageFixture : public testing::Test {
protected:
    StageFixture() {
        stage.replaceScene(scene);
        stage.step();
    }

    void steps(int count) {
        for (int step = 0; step < count; ++step) stage.step();
    }
    // Rounds to the nearest step, because a float product just under a whole number would
    // otherwise lose one.
    void wait(float seconds) { steps(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

    void touch(TouchPhase phase, Vec2 at, int id = 0) {
        stage.post(TouchInput{phase, id, at});
        stage.step();
    }
    // Takes two steps, one for each phase, both with the default touch id so that they form one
    // touch.
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    /// A button of 100 by 100.
    static Button& addButton(Node& parent, Vec2 at, Command command, int z = 0) {
        Button& button = parent.add<Button>(z, ButtonFaces{}, command).at(at);
        button.setSize({100, 100});
        return button;
    }

    // Members are built in this order and destroyed in reverse: the director refers to the files
    // and the chance, so both must outlive it.
    TemporaryFolder folder;
    AssetFiles files{folder.path()};
    SeededChance chance;
    Director stage{files, chance};
    // Held here as well, so a test can still read the records if another scene replaces this one.
    std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
};

}  // namespace kestrune
