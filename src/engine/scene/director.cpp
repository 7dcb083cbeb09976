/*
 * Drives the current scene and the overlay above it, one step at a time. Input and tasks wait in a
 * queue until a step, which first switches to a requested scene, then runs the queue, updates the
 * pictures, advances the scheduler and finally destroys removed nodes. Drawing goes from back to
 * front, the back key from front to back.
 */
#include "engine/scene/director.h"

#include <cassert>
#include <utility>

#include "engine/scene/cover.h"

namespace kestrune {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
    assert(current);
    return *current;
}

Director::Director(const AssetFiles& files, Chance& chance)
    : files_(files), chance_(chance), pictures_(files), fonts_(files), skeletons_(files) {
    assert(!current);
    current = this;
}

Director::~Director() {
    // The trees leave the stage while the scheduler and touch router still work, since
    // `leaveStage` reaches both through `director()`. For the same reason `current` is cleared
    // last.
    for (Node* root : roots()) root->leaveStage();
    queue_.clear();
    nextScene_.reset();
    scene_.reset();
    overlay_.reset();
    discarded_.clear();
    current = nullptr;
}

void Director::setOverlay(std::shared_ptr<Scene> overlay) {
    if (overlay_) overlay_->leaveStage();
    overlay_ = std::move(overlay);
    overlay_->enterStage();
}

std::vector<Node*> Director::roots() const {
    std::vector<Node*> roots{overlay_.get(), scene_.get()};
    std::erase(roots, nullptr);
    return roots;
}

void Director::post(const Input& input) {
    post([this, input] { deliver(input); });
}

void Director::step() {
    if (nextScene_) switchScene();
    // The queue is taken out before it runs, so a task may post another without disturbing the
    // loop; the new one waits for the next step.
    for (const auto& task : std::exchange(queue_, {})) task();
    pictures_.update();
    scheduler_.advance(kStepSeconds * timeScale_, paused_);
    discarded_.clear();
}

void Director::draw(DrawList& list) const {
    list.clear();
    if (scene_) scene_->drawTree(list, {}, {});
    if (overlay_) overlay_->drawTree(list, {}, {});
}

void Director::purgeCaches() {
    pictures_.purge();
    fonts_.purge();
    skeletons_.purge();
}

void Director::switchScene() {
    // Moved out first, so that a scene requested from `onExit` or `onEnter` stays pending for the
    // next step.
    auto next = std::move(nextScene_);
    if (scene_) scene_->leaveStage();
    scene_ = std::move(next);
    scene_->enterStage();
}

void Director::deliver(const Input& input) {
    // A second click on the button that left the scene must not pay its price twice.
    if (nextScene_ || ended_) return;
    const auto* key = std::get_if<KeyInput>(&input);
    // The back key never reaches the touch router. Its press is dropped and only its release acts.
    if (!key || key->key != kBackKey) {
        std::visit([this](const auto& each) { touches_.route(roots(), each); }, input);
    } else if (!key->down) {
        releaseBackKey();
    }
}

void Director::releaseBackKey() {
    for (Scene* root : {overlay_.get(), scene_.get()}) {
        if (!root) continue;
        for (const Cover* cover : shownCovers(*root)) {
            if (cover->takeBackKey(*root)) return;
        }
    }
    // Reached only when every shown cover in both trees passed the key on. The overlay itself is
    // not told.
    if (scene_) scene_->onKeyReleased(kBackKey);
}

}  // namespace kestrune
