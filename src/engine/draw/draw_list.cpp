/*
 * Collects a frame's quads in drawing order and groups neighbours that share texture, blend and
 * clip into batches. The other `add` overloads and `fill` end in the first one, which alone writes
 * quads and batches.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

namespace kestrune {

void DrawList::clear() {
    quads_.clear();
    batches_.clear();
    clips_.clear();
}

void DrawList::add(Texture* texture, const Quad& quad, Blend blend) {
    // Only the last batch can grow, since order must hold: textures A, A, B, A make three batches.
    if (batches_.empty() || clipChanged_ || batches_.back().texture != texture || batches_.back().blend != blend) {
        const auto clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
        batches_.push_back({texture, blend, clip, quads_.size(), 0});
        clipChanged_ = false;
    }
    quads_.push_back(quad);
    ++batches_.back().quadCount;
}

void DrawList::add(Texture* texture, const Rect& uv, const Rect& box, const Affine& place, Paint paint, Blend blend) {
    if (paint.opacity == 0 || !shows(place(box))) return;
    const Vec2 corner = place(Vec2{box.x, box.y});
    const Vec2 across = place.xAxis * box.width;
    const Vec2 up = place.yAxis * box.height;
    // The lower corners take `uv.top()` because v runs down the texture while y points up.
    add(texture,
        {{{corner, paint, {uv.x, uv.top()}},
          {corner + across, paint, {uv.right(), uv.top()}},
          {corner + across + up, paint, {uv.right(), uv.y}},
          {corner + up, paint, {uv.x, uv.y}}}},
        blend);
}

void DrawList::add(const Picture& picture, const Affine& place, Paint paint, Blend blend) {
    if (picture.texture) add(picture.texture.get(), picture.uv, picture.box, place, paint, blend);
}

void DrawList::fill(const Rect& box, const Affine& place, Paint paint) {
    // A null texture marks a plain fill, and so keeps it out of the batches of pictures.
    add(nullptr, {}, box, place, paint);
}

void DrawList::pushClip(const Rect& box) {
    // Cutting the box to the area already shown means a nested clip can only narrow its parent.
    clips_.push_back(shownArea().overlap(box));
    clipChanged_ = true;
}

void DrawList::popClip() {
    // Needs a matching `pushClip`, as popping an empty stack is undefined.
    clips_.pop_back();
    clipChanged_ = true;
}

Rect DrawList::shownArea() const {
    return clips_.empty() ? kScreenBox : clips_.back();
}

}  // namespace kestrune
