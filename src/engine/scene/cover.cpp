#include "engine/scene/cover.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace kestrune {
namespace {

/// Whether a picture drawn in the subtree below `node` shows its pixels at that point of the screen.
bool inkAt(const Node& node, Vec2 screenPoint) {
    return std::ranges::any_of(node.children(), [screenPoint](const std::unique_ptr<Node>& child) {
        if (!child->isVisible() || child->scale().x == 0 || child->scale().y == 0) return false;
        const Rect ink = child->inkBox();
        if (ink.width > 0 && ink.height > 0 && child->shownOpacity() > 0) {
            const auto point = child->toScreen().undo(screenPoint);
            if (point && ink.contains(*point)) return true;
        }
        return inkAt(*child, screenPoint);
    });
}

}  // namespace

Cover& Cover::covering(std::vector<Rect> parts) {
    area_ = Area::Parts;
    parts_ = std::move(parts);
    return *this;
}

Cover& Cover::coveringItsBox(Size size) {
    area_ = Area::Box;
    setSize(size);
    return *this;
}

Cover& Cover::coveringItsPictures() {
    area_ = Area::Pictures;
    return *this;
}

Cover& Cover::onBack(Command command) {
    backCommand_ = command;
    return *this;
}

Cover& Cover::onBack(Back back) {
    backCommand_.reset();
    back_ = back;
    return *this;
}

Cover& Cover::onPress(Command command) {
    pressCommand_ = command;
    return *this;
}

bool Cover::takeBackKey(Scene& scene) const {
    if (backCommand_) {
        scene.dispatch(*backCommand_);
        return true;
    }
    return back_ == Back::Keep;
}

bool Cover::claimsTouch(Vec2 point) const {
    switch (area_) {
        case Area::Screen: return true;
        case Area::Parts:
            return std::ranges::any_of(parts_, [point](const Rect& part) { return part.contains(point); });
        case Area::Box: return covers(point);
        case Area::Pictures: return inkAt(*this, point);
    }
    return true;
}

void Cover::onTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Began || !pressCommand_) return;
    Node* root = this;
    while (root->parent()) root = root->parent();
    if (auto* scene = dynamic_cast<Scene*>(root)) scene->dispatch(*pressCommand_);
}

void Cover::onShow() {
    raiseAbove([](const Node& sibling) { return dynamic_cast<const Cover*>(&sibling) != nullptr; });
}

std::vector<const Cover*> shownCovers(Node& root) {
    std::vector<const Cover*> covers;
    root.forEachShown([&](Node& node) {
        if (const auto* cover = dynamic_cast<const Cover*>(&node)) covers.push_back(cover);
    });
    std::ranges::reverse(covers);
    return covers;
}

}  // namespace kestrune
