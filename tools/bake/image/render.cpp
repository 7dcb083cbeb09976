/*
 * Draws SVG fragments into bitmaps with librsvg. A picture is drawn once, over its declared size.
 * A skeleton part is first measured without drawing, then drawn with a margin and cropped to the
 * pixels it covers, and its box is worked back into points. Both ways meet in render(), and
 * check() turns the errors of librsvg into Faults.
 */
#include "bake/image/render.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "bake/image/canvas.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr double kLongestPicture = 8192;  // Pixels.
constexpr double kLongestPart = 2048;     // Pixels; a larger part is drawn less densely.

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error, and frees it as the throw leaves the function.
void check(GError* error) {
    if (!error) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw Fault(error->message);
}

Document parse(const std::string& content, Box view) {
    // The aspect ratio is not kept, so a side rounded to whole pixels stretches the drawing
    // slightly instead of leaving a strip at the edge. measure() finds the group by its id.
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><g id="whole-drawing">{}</g></svg>)",
                    view.x, view.y, view.width, view.height, content);
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    check(error);
    return document;
}

Bitmap render(const std::string& content, Box view, double density) {
    // A thin side still gets one pixel: 0.2 points at density 2 make 0.4, which rounds to 0 and is
    // raised to 1.
    const auto pixels = [&](double points) { return std::max(1.0, std::round(points * density)); };
    const RsvgRectangle viewport{0, 0, pixels(view.width), pixels(view.height)};
    if (std::max(viewport.width, viewport.height) > kLongestPicture) throw Fault("is too large; lower its density");
    Bitmap bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    GError* error = nullptr;
    rsvg_handle_render_document(parse(content, view).get(), canvasOn(bitmap).get(), &viewport, &error);
    check(error);
    return bitmap;
}

/// The outlines and strokes of a drawing, before clips and filters.
Box measure(const std::string& content) {
    // The viewport is as large as the view box, so the scale is 1 and the ink comes back in the
    // drawing's own coordinates.
    const RsvgRectangle viewport{0, 0, 16, 16};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(content, {0, 0, viewport.width, viewport.height}).get(), "#whole-drawing",
                                       &viewport, &ink, &logical, &error);
    check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

/// `box` with a margin, on whole pixels, so that all parts of a skeleton share one grid.
Box padded(Box box, double margin, double density) {
    // Both edges round outward. With margin 4 and density 2, a box from 1.3 to 5.3 starts at
    // floor(-5.4) / 2 = -3 and ends at ceil(18.6) / 2 = 9.5, which is 25 whole pixels.
    const auto down = [&](double points) { return std::floor((points - margin) * density) / density; };
    const auto up = [&](double points) { return std::ceil((points + margin) * density) / density; };
    return {down(box.x), down(box.y), up(box.x + box.width) - down(box.x), up(box.y + box.height) - down(box.y)};
}

std::optional<RenderedPart> renderPart(const Part& part, double wantedDensity) {
    constexpr double kWidestMargin = 256;
    const Box measured = measure(part.svg);
    // Blurs and mitred corners reach beyond the measure, so the margin grows until the ink stays clear of the edge.
    for (double margin = 4;; margin *= 4) {
        // The margin counts towards the length, so the density can fall from one try to the next.
        // A part 1000 points long with margin 4 gets at most 2048 / 1008, about 2.03.
        const double longest = std::max(measured.width, measured.height) + 2 * margin;
        const double density = std::min(wantedDensity, kLongestPart / longest);
        const Box view = padded(measured, margin, density);
        const Bitmap bitmap = render(part.svg, view, density);
        const Area ink = inkOf(bitmap);
        if (ink.empty()) return std::nullopt;
        const bool clear =
            ink.x > 0 && ink.y > 0 && ink.x + ink.width < bitmap.width && ink.y + ink.height < bitmap.height;
        // The margins tried are 4, 16, 64 and 256; the last is accepted even if ink touches the
        // edge, which ends the loop.
        if (!clear && margin < kWidestMargin) continue;
        // Divides by the density really used, so the box stays right in points when the part was
        // drawn less densely.
        const Box box{view.x + ink.x / density, view.y + ink.y / density, ink.width / density, ink.height / density};
        return RenderedPart{part.bone, box, cropped(bitmap, ink)};
    }
}

}  // namespace

Bitmap renderPicture(const Picture& picture, double density) {
    return within("picture " + picture.name, [&] {
        Bitmap bitmap = render(picture.svg, {0, 0, picture.width, picture.height}, density);
        if (!picture.blank && inkOf(bitmap).empty()) throw Fault(R"(draws nothing, and does not say blank="true")");
        return bitmap;
    });
}

std::vector<RenderedPart> renderParts(const Skeleton& skeleton, double density) {
    return within("skeleton " + skeleton.name, [&] {
        std::vector<RenderedPart> parts;
        for (const Part& part : skeleton.parts) {
            if (auto rendered = renderPart(part, density)) parts.push_back(std::move(*rendered));
        }
        if (parts.empty()) throw Fault("draws nothing");
        return parts;
    });
}

}  // namespace kestrune::bake
