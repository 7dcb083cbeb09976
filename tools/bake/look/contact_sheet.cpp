/*
 * Draws the pictures and skeletons of some art files as captioned tiles and packs them into PNG
 * pages. The files are read in parallel, what passes the name patterns becomes a Subject, and the
 * Subjects are drawn in parallel too. Each parallel task writes only to the slot of its own index,
 * so tiles keep the order of the files however the threads run. Layout and painting then go page
 * by page on one thread. Pages point into the vector of tiles, which must not grow or move until
 * the last page is painted.
 */
#include "bake/look/contact_sheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>

#include "bake/image/canvas.h"
#include "bake/look/tile.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr int kPageSide = 2000;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 16;

struct Placed {
    Tile* tile;
    Area cell;
};
using Page = std::vector<Placed>;

// Measuring and painting both get their canvas here, so the widths that the layout reserves hold
// for the text that is drawn later.
Canvas captionCanvas(Bitmap& bitmap) {
    Canvas canvas = canvasOn(bitmap);
    cairo_select_font_face(canvas.get(), "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.get(), 12);
    return canvas;
}

int captionWidth(const Canvas& canvas, const Tile& tile) {
    cairo_text_extents_t extents{};
    cairo_text_extents(canvas.get(), tile.caption.c_str(), &extents);
    return static_cast<int>(extents.x_advance);
}

/// Fills rows like lines of text; the tiles of a row stand on one line.
std::vector<Page> layOut(std::vector<Tile>& tiles) {
    // Text can only be measured on a canvas, so a bitmap of one pixel serves as one.
    Bitmap scrap(1, 1);
    const Canvas ruler = captionCanvas(scrap);
    std::vector<Page> pages(1);
    int top = kGap;
    for (auto tile = tiles.begin(); tile != tiles.end();) {
        Page row;
        int height = 0;
        for (int left = kGap; tile != tiles.end(); ++tile) {
            // A long caption widens its cell, so captions in a row never run into each other.
            const int width = std::max(tile->bitmap.width, captionWidth(ruler, *tile));
            // The first tile of a row is taken unconditionally. Without that, a tile too wide for
            // the page would leave the row empty and the loop would never advance.
            if (!row.empty() && (tile->startsRow || left + width + kGap > kPageSide)) break;
            // The top and the height stay 0 until the whole row is known, since they depend on its
            // tallest tile.
            row.push_back({&*tile, {left, 0, width, 0}});
            left += width + kGap;
            height = std::max(height, tile->bitmap.height);
        }
        // A row that is the first on its page stays there even if it is too tall, so no page is
        // left empty. With 10 for the gap and 16 for the caption, a row 500 high at 1480 would
        // need 2006 pixels and moves to a new page.
        if (top > kGap && top + height + kCaptionHeight + kGap > kPageSide) {
            pages.emplace_back();
            top = kGap;
        }
        for (const auto& [placed, cell] : row) pages.back().push_back({placed, {cell.x, top, cell.width, height}});
        top += height + kCaptionHeight + kGap;
    }
    return pages;
}

// Needs at least one tile on the page. The bitmap is cut to the widest row and to the bottom of
// the last one, so a small sheet does not fill the whole 2000 pixels.
Bitmap paint(const Page& page) {
    int width = 0;
    for (const auto& [tile, cell] : page) width = std::max(width, cell.x + cell.width + kGap);
    Bitmap bitmap(width, page.back().cell.y + page.back().cell.height + kCaptionHeight + kGap);
    std::ranges::fill(bitmap.pixels, kDusk);
    const Canvas canvas = captionCanvas(bitmap);
    for (const auto& [tile, cell] : page) {
        const int bottom = cell.y + cell.height;
        // Centres the tile in its cell and stands it on the row's common bottom line.
        cairo_set_source_surface(canvas.get(), surfaceOf(tile->bitmap).get(),
                                 cell.x + (cell.width - tile->bitmap.width) / 2, bottom - tile->bitmap.height);
        cairo_paint(canvas.get());
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        cairo_move_to(canvas.get(), cell.x + (cell.width - captionWidth(canvas, *tile)) / 2,
                      bottom + kCaptionHeight - 3);
        cairo_show_text(canvas.get(), tile->caption.c_str());
    }
    return bitmap;
}

bool isWanted(const std::string& name, const LookOptions& options) {
    // The pattern must match the whole name. Without flags, a star also matches slashes.
    const auto matches = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    return options.only.empty() || std::ranges::any_of(options.only, matches);
}

struct Subject {
    std::string file;
    std::string name;
    // Refers to a drawing and to the options without copying them, so both must outlive the call.
    std::function<std::vector<Tile>()> draw;
    std::vector<Tile> tiles;
};

void addSubjects(const std::string& file, const Drawings& drawings, const LookOptions& options,
                 std::vector<Subject>& subjects) {
    for (const Skeleton& skeleton : drawings.skeletons) {
        subjects.push_back({file, skeleton.name, [&] {
                                return options.strips ? stripTiles(skeleton, options.zoom)
                                                      : std::vector{skeletonTile(skeleton, options.zoom)};
                            }});
    }
    // Pictures have no animations, so strips leave them out.
    if (options.strips) return;
    for (const Picture& picture : drawings.pictures) {
        subjects.push_back({file, picture.name, [&] { return std::vector{pictureTile(picture, options.zoom)}; }});
    }
}

}  // namespace

LookResult makeContactSheet(Library& library, const std::vector<std::string>& files, const LookOptions& options,
                            const std::filesystem::path& out) {
    LookResult result;
    std::vector<const Drawings*> drawings(files.size());
    result.faults =
        inParallel(files.size(), [&](std::size_t index) { drawings[index] = &library.drawings(files[index]); });

    std::vector<Subject> subjects;
    for (std::size_t index = 0; index < files.size(); ++index) {
        // The pointer is still null when reading the file threw.
        if (drawings[index]) addSubjects(files[index], *drawings[index], options, subjects);
    }
    // Filtering comes before drawing, so unwanted names cost no rendering.
    std::erase_if(subjects, [&](const Subject& subject) { return !isWanted(subject.name, options); });
    const auto draw = [&](std::size_t index) {
        subjects[index].tiles = within(subjects[index].file, subjects[index].draw);
    };
    std::ranges::move(inParallel(subjects.size(), draw), std::back_inserter(result.faults));

    std::vector<Tile> tiles;
    for (Subject& subject : subjects) std::ranges::move(subject.tiles, std::back_inserter(tiles));
    // Laying out no tiles would give one empty page, which paint cannot take.
    if (tiles.empty()) return result;

    if (out.has_parent_path()) create_directories(out.parent_path());
    for (const Page& page : layOut(tiles)) {
        auto file = out;
        // The first page keeps the name asked for. With one page already saved, sheet.png becomes
        // sheet-2.png.
        if (!result.pages.empty())
            file.replace_filename(fmt::format("{}-{}.png", out.stem().string(), result.pages.size() + 1));
        save(file, encodePng(paint(page)));
        result.pages.push_back(file);
    }
    return result;
}

}  // namespace kestrune::bake
