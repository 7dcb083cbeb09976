#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kestrune {

/// A picture, anchored at its centre.
class Sprite final : public Chained<Sprite> {
public:
    explicit Sprite(std::string_view picture);

    void setPicture(std::string_view name);
    /// A picture given so has no name.
    void setPicture(const Picture& picture);
    /// What it was last given by name; empty otherwise.
    const std::string& pictureName() const { return pictureName_; }

    /// Mirrors the picture from left to right, and not the children.
    Sprite& flipped(bool isFlipped = true);

    Rect inkBox() const override;

private:
    void draw(DrawList& list, const Affine& place, Paint paint) const override;

    Picture picture_;
    std::string pictureName_;
    bool flipped_ = false;
};

}  // namespace kestrune
