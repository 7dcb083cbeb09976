/*
 * Draws the part of a picture that a percentage calls for. An empty bar draws nothing and a full
 * one draws the whole picture, so the straight and clockwise ways only deal with shares in
 * between. Both cut the texture along with the shape, so the picture is uncovered rather than
 * squeezed.
 */
#include "engine/nodes/bar.h"

#include <cmath>
#include <numbers>

#include "engine/scene/director.h"

namespace kestrune {
namespace {

/// Where a hand that has gone `turns` of the way round meets the edge of the box.
Vec2 edgePoint(const Rect& box, float turns) {
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(radians), std::cos(radians)};
    // Stretches the hand until its longer component is one half. At an eighth of a turn both
    // components are about 0.71, so reach is 0.71 too and the point is the upper right corner.
    const float reach = 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
    return box.centre() + Vec2{hand.x * box.width, hand.y * box.height} * reach;
}

}  // namespace

Bar::Bar(std::string_view picture, Fill fill) : picture_(director().pictures().find(picture)), fill_(fill) {
    setAnchor(anchor::kCentre);
    setSize(picture_.size);
}

void Bar::setPercent(float percent) {
    // NaN fails the comparison and so ends up as 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void Bar::draw(DrawList& list, const Affine& place, Paint paint) const {
    if (!picture_.texture || percent_ == 0) return;
    if (percent_ == 100) return list.add(picture_, place, paint);
    fill_ == Fill::Clockwise ? drawClockwise(list, place, paint) : drawStraight(list, place, paint);
}

void Bar::drawStraight(DrawList& list, const Affine& place, Paint paint) const {
    Rect filled = ownBox();
    (fill_ == Fill::Rightwards ? filled.width : filled.height) *= percent_ / 100;
    // The share is taken of the whole own box, not of picture_.box: with 100 points of width and a
    // picture box from 10 on, 25 percent shows 10 to 25.
    const Rect box = picture_.box.overlap(filled);
    const Vec2 topLeft = picture_.uvAt({box.x, box.top()});
    const Vec2 extent = picture_.uvAt({box.right(), box.y}) - topLeft;
    list.add(picture_.texture.get(), {topLeft.x, topLeft.y, extent.x, extent.y}, box, place, paint);
}

void Bar::drawClockwise(DrawList& list, const Affine& place, Paint paint) const {
    const auto vertex = [&](Vec2 point) { return Vertex{place(point), paint, picture_.uvAt(point)}; };
    const Vertex hub = vertex(picture_.box.centre());
    // A wedge of an eighth never goes round a corner.
    constexpr float kWedge = 0.125f;
    const float turns = percent_ / 100;
    // At 30 percent the wedges end at 0.125, 0.25 and 0.3 turns.
    for (float from = 0; from < turns; from += kWedge) {
        const Vertex end = vertex(edgePoint(picture_.box, std::min(from + kWedge, turns)));
        // The list gets four vertices, so repeating the last one makes a triangle.
        list.add(picture_.texture.get(), {hub, vertex(edgePoint(picture_.box, from)), end, end});
    }
}

}  // namespace kestrune
