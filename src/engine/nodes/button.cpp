/*
 * Shows one of three faces and turns touches into commands for the scene. onTouch() keeps track of
 * whether a finger is down and over the button, draw() picks the face from that, and report()
 * passes each phase on to the scene at the root.
 */
#include "engine/nodes/button.h"

#include "engine/scene/director.h"

namespace kestrune {
namespace {

constexpr Color kPressedShade{200, 200, 200};
constexpr Color kDisabledShade{120, 120, 130};

}  // namespace

Button::Button(const ButtonFaces& faces, Command command) : command_(command) {
    setAnchor(anchor::kCentre);
    setCascading(true);
    setFaces(faces);
}

void Button::setFaces(const ButtonFaces& faces) {
    auto& pictures = director().pictures();
    // Has to be set first, because the other two faces may borrow its picture.
    normal_ = {pictures.find(faces.normal)};
    const auto face = [&](const std::string& name, Color shade) {
        return name.empty() || name == faces.normal ? Face{normal_.picture, {shade}} : Face{pictures.find(name)};
    };
    pressed_ = face(faces.pressed, kPressedShade);
    disabled_ = face(faces.disabled, kDisabledShade);
    setSize(normal_.picture.size);
}

void Button::onTouch(TouchPhase phase, const Touch& touch) {
    held_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Only a moving finger can leave: a button that pulses or slides away under a still one is clicked all the same.
    if (held_) underTouch_ = covers(touch.at);
    // By now held_ is false, but underTouch_ still tells where the finger was when it last began
    // or moved.
    const bool missed = phase == TouchPhase::Ended && !(underTouch_ && enabled_ && isOnScreen());
    report(missed ? TouchPhase::Cancelled : phase);
}

void Button::report(TouchPhase phase) {
    Node* root = this;
    while (root->parent()) root = root->parent();
    auto* scene = dynamic_cast<Scene*>(root);
    // A button whose topmost ancestor isn't a scene reports nothing.
    if (!scene) return;
    scene->dispatchHold(command_, phase);
    if (phase == TouchPhase::Ended) scene->dispatch(command_);
}

void Button::draw(DrawList& list, const Affine& place, Paint paint) const {
    const Face& face = !enabled_ ? disabled_ : held_ && underTouch_ ? pressed_ : normal_;
    // Keeps faces of different sizes on one centre: a face of 90 by 36 on a normal one of 100 by
    // 40 moves by 5 and 2.
    const Vec2 centring = normal_.picture.size.centre() - face.picture.size.centre();
    list.add(face.picture, place * Affine{.origin = centring}, paint * face.paint);
}

}  // namespace kestrune
