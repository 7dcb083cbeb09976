/*
 * Walks a skeleton's tree once, in drawing order, turning bones into entries with pivots and each
 * stretch of shapes under one bone into an SVG part. Both entry points start from scaledGroup, so
 * parts and resting figure share one scale. In the Cutter, walk opens elements that are or hold a
 * bone and hands the rest over whole to addShape, which rebuilds the surrounding groups; the
 * finished runs then become parts.
 */
#include "bake/art/cutter.h"

#include <algorithm>

#include "bake/art/transform.h"
#include "bake/art/value.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

bool drawsNothing(const Element& element) {
    static const auto tags =
        wordsOf("animation defs style clipPath mask linearGradient radialGradient pattern filter symbol marker");
    return element.tag.empty() || std::ranges::count(tags, element.tag) > 0;
}

/// The skeleton as one group, enlarged by its scale.
Element scaledGroup(const Element& skeleton) {
    Element group = skeleton.asGroup({"name", "animations", "scale", "load-scale", "density", "transform"});
    // The scale stands left of the skeleton's own transform, so it also enlarges that transform's
    // offsets: scale(2) translate(5 0) moves by 10.
    group.attributes.emplace_back("transform",
                                  "scale(" + skeleton.get("scale", "1") + ") " + skeleton.get("transform"));
    group.children = skeleton.children;
    std::erase_if(group.children, [](const Element& child) { return child.tag == "animation"; });
    return group;
}

class Cutter {
public:
    Skeleton cut(const Element& drawing, const Definitions& definitions) {
        skeleton_.bones.push_back({"root"});
        walk(drawing, 0, {1, 0, 0, 1, 0, 0});
        for (const Run& run : runs_) skeleton_.parts.push_back({run.bone, definitions.svgOf(run.drawing)});
        return std::move(skeleton_);
    }

private:
    /// Shapes of one bone that follow each other.
    struct Run {
        int bone;
        Element drawing{"g"};
        std::vector<const Element*> open;  ///< The groups around its last shape.
    };

    void walk(const Element& element, int bone, cairo_matrix_t matrix) {
        if (drawsNothing(element)) return;
        bool holdsBone = groups_.empty();
        element.forEach([&](const Element& inner) { holdsBone |= inner.tag == "bone"; });
        if (!holdsBone) return addShape(element, bone);

        matrix = transformed(matrix, element.get("transform"));
        // `bone` is this call's own copy, so shapes that follow the element in its parent belong
        // to the parent's bone again.
        if (element.tag == "bone")
            bone = within("bone " + element.need("name"), [&] { return addBone(element, bone, matrix); });
        groups_.push_back(&element);
        for (const Element& child : element.children) walk(child, bone, matrix);
        groups_.pop_back();
    }

    int addBone(const Element& element, int parent, const cairo_matrix_t& matrix) {
        const auto words = wordsOf(element.get("pivot", "0 0"), ",");
        if (words.size() != 2) throw Fault("a pivot is two numbers");
        Point pivot{numberIn(words[0]), numberIn(words[1])};
        // The matrix holds the bone's own transform and those of the groups around it, scale
        // included, so the pivot lands in the coordinates of the parts.
        cairo_matrix_transform_point(&matrix, &pivot.x, &pivot.y);
        const bool glows = element.find("blend") ? element.get("blend") == "add" : skeleton_.bones[parent].glows;
        skeleton_.bones.push_back({element.get("name"), parent, pivot, element.number("opacity", 1), glows});
        return static_cast<int>(skeleton_.bones.size()) - 1;
    }

    void addShape(const Element& shape, int bone) {
        // Returning to an earlier bone starts a new run; joining the old one would draw the shape
        // beneath what came between.
        if (runs_.empty() || runs_.back().bone != bone) runs_.push_back({bone});
        Run& run = runs_.back();
        // Groups shared with the last shape are already in the run and are reused: after a shape
        // in a > b, one in a > c gets a new wrapper for c alone, inside the existing a.
        const auto firstNew = std::ranges::mismatch(groups_, run.open).in1;
        Element* holder = &run.drawing;
        for (auto group = groups_.begin(); group != groups_.end(); ++group) {
            if (group >= firstNew) holder->children.push_back(wrapperFor(**group));
            holder = &holder->children.back();
        }
        holder->children.push_back(shape);
        run.open = groups_;
    }

    /// A bone's opacity is the game's to apply.
    static Element wrapperFor(const Element& group) {
        // The id goes because a wrapper may hold just some of the group's content, and neededBy
        // would take it for the whole element and not fetch the real one.
        return group.tag == "bone" ? group.asGroup({"id", "name", "pivot", "blend", "opacity"}) : group.asGroup({"id"});
    }

    Skeleton skeleton_;
    std::vector<const Element*> groups_;
    std::vector<Run> runs_;
};

void stiffen(Element& element) {
    if (element.tag == "bone") element.tag = "g";
    for (Element& child : element.children) stiffen(child);
}

}  // namespace

Skeleton cutSkeleton(const Element& skeleton, const Definitions& definitions) {
    const Element drawing = scaledGroup(skeleton);
    // Keeps pointers into `drawing`, which must stay unchanged until the cut is done. An id in the
    // skeleton wins over the same id in `definitions`.
    Definitions own(&definitions);
    own.add(drawing);
    return Cutter().cut(drawing, own);
}

Element restingFigure(const Element& skeleton) {
    Element figure = scaledGroup(skeleton);
    stiffen(figure);
    return figure;
}

}  // namespace kestrune::bake
