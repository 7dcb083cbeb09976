#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/affine.h"
#include "engine/draw/picture.h"

namespace kestrune {

inline constexpr int kOpaque = 255;

/// A tint and an opacity.
struct Paint {
    Color color;
    std::uint8_t opacity = kOpaque;

    constexpr bool operator==(const Paint&) const = default;
    constexpr Paint operator*(Paint other) const {
        constexpr auto both = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
        return {{both(color.r, other.color.r), both(color.g, other.color.g), both(color.b, other.color.b)},
                both(opacity, other.opacity)};
    }
};

enum class Blend { Normal, Add };

struct Vertex {
    Vec2 at;  ///< In design points.
    Paint paint;
    Vec2 uv;

    constexpr bool operator==(const Vertex&) const = default;
};

/// Four corners in order around the shape; a triangle repeats its last.
using Quad = std::array<Vertex, 4>;

/// What one frame shows, back to front, in as few batches as its order allows. It does not own its textures, so it
/// is good only until the next step.
class DrawList {
public:
    struct Batch {
        Texture* texture;  ///< Null for plain colour.
        Blend blend;
        std::optional<Rect> clip;
        std::size_t firstQuad;
        std::size_t quadCount;

        bool operator==(const Batch&) const = default;
    };

    void clear();

    void add(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    /// The part `uv` of a texture over `box`. Left out when it falls outside the screen or the clip.
    void add(Texture* texture, const Rect& uv, const Rect& box, const Affine& place, Paint paint,
             Blend blend = Blend::Normal);
    void add(const Picture& picture, const Affine& place, Paint paint, Blend blend = Blend::Normal);
    void fill(const Rect& box, const Affine& place, Paint paint);

    /// Confines what is added to a box of the screen, inside the clips already pushed.
    void pushClip(const Rect& box);
    void popClip();
    /// Whether any of this box of the screen would be seen.
    bool shows(const Rect& box) const { return shownArea().intersects(box); }

    std::span<const Quad> quads() const { return quads_; }
    std::span<const Batch> batches() const { return batches_; }

    /// The same quads in the same batches. Textures count as the same when they are at the same address.
    bool operator==(const DrawList& other) const { return quads_ == other.quads_ && batches_ == other.batches_; }

private:
    Rect shownArea() const;

    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    bool clipChanged_ = false;
};

}  // namespace kestrune
