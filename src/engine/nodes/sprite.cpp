/*
 * Draws one picture, mirrored if asked, and takes its size from it.
 */
#include "engine/nodes/sprite.h"

#include "engine/scene/director.h"

namespace kestrune {

Sprite::Sprite(std::string_view picture) {
    setAnchor(anchor::kCentre);
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(director().pictures().find(name));
    // Must follow the other overload, which clears the name.
    pictureName_ = name;
}

void Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    pictureName_.clear();
    setSize(picture.size);
}

Sprite& Sprite::flipped(bool isFlipped) {
    flipped_ = isFlipped;
    return *this;
}

Rect Sprite::inkBox() const {
    const Rect& box = picture_.box;
    // Mirrors as draw() does: in a picture 100 wide, a box from 10 to 40 becomes 60 to 90.
    return flipped_ ? Rect{picture_.size.width - box.right(), box.y, box.width, box.height} : box;
}

void Sprite::draw(DrawList& list, const Affine& place, Paint paint) const {
    // Flipping turns x into width minus x, so the picture stays within its own bounds.
    list.add(picture_, flipped_ ? place * Affine::placing({picture_.size.width, 0}, 0, {-1, 1}) : place, paint);
}

}  // namespace kestrune
