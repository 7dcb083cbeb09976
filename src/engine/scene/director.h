#pragma once

#include "engine/core/chance.h"
#include "engine/core/files.h"
#include "engine/draw/picture_library.h"
#include "engine/input/touch_router.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/text/font_library.h"
#include "engine/time/scheduler.h"

namespace kestrune {

/// The game advances in whole steps, whatever the display's rate.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;

/// Runs the scene: hands it the input, advances its time and lists what it shows. It needs no window. There is one at
/// a time, which nodes reach through `director()`.
class Director {
public:
    Director(const AssetFiles& files, Chance& chance);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// Takes effect at the next step; the last request wins. Until then the scene being left takes no more input.
    void replaceScene(std::shared_ptr<Scene> scene) { nextScene_ = std::move(scene); }
    bool isLeavingScene() const { return nextScene_ != nullptr; }
    /// Null before the first step.
    Scene* scene() const { return scene_.get(); }
    /// A scene that stays above all the others, for what the system shows. Its covers lie above the scene's.
    void setOverlay(std::shared_ptr<Scene> overlay);
    /// The overlay and the scene, front to back.
    std::vector<Node*> roots() const;

    /// Queues input for the next step, so that all it changes belongs to that frame.
    void post(const Input& input);
    void post(std::function<void()> task) { queue_.push_back(std::move(task)); }

    void step();
    void draw(DrawList& list) const;

    /// Stops ticks, actions and skeletons, but for the nodes that keep time while paused. Drawing and input go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Multiplies a step's time, never the number of steps. It outlives the scene.
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Asks whoever runs the steps to end the app.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    const AssetFiles& files() const { return files_; }
    Chance& chance() { return chance_; }
    PictureLibrary& pictures() { return pictures_; }
    FontLibrary& fonts() { return fonts_; }
    SkeletonLibrary& skeletons() { return skeletons_; }
    /// Empties the three libraries. Nodes keep what they use.
    void purgeCaches();

    Scheduler& scheduler() { return scheduler_; }
    TouchRouter& touches() { return touches_; }
    /// Keeps a removed node until the end of the frame.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

private:
    void switchScene();
    void deliver(const Input& input);
    void releaseBackKey();

    const AssetFiles& files_;
    Chance& chance_;
    PictureLibrary pictures_;
    FontLibrary fonts_;
    SkeletonLibrary skeletons_;
    Scheduler scheduler_;
    TouchRouter touches_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> nextScene_;
    std::shared_ptr<Scene> overlay_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::unique_ptr<Node>> discarded_;
    float timeScale_ = 1;
    bool paused_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace kestrune
