/*
 * Makes pictures and skeletons from art files and keeps each result. A request for drawings makes
 * the file's view, which needs the expansions of the file, its includes and the base kit, which in
 * turn need the sources; each step has its own memo. An entry is locked while it is made, so
 * making one may only ask memos further along this chain: drawings, views, expansions, sources. If
 * making it throws, the entry stays empty and the next request tries again. Views point into the
 * kept expansions.
 */
#include "bake/art/library.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/art/animation.h"
#include "bake/art/cutter.h"
#include "bake/art/expander.h"
#include "bake/art/value.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr char kBaseKit[] = "kit/base.xml";
constexpr double kUsualDensity = 1.5;
constexpr int kMostFigures = 500;

bool isDrawing(const Element& element) {
    return element.tag == "picture" || element.tag == "skeleton";
}

// The fallback passes the same check, so a fallback of 0 makes the attribute required, as with a
// picture's width.
double positive(const Element& element, std::string_view attribute, double otherwise) {
    const double number = element.number(attribute, otherwise);
    if (number <= 0) throw Fault(fmt::format("'{}' must be a number above 0", attribute));
    return number;
}

/// Names become file names, so they must not lead into other folders.
std::string plainName(std::string name) {
    if (name.find('/') != name.npos) throw Fault("a name cannot hold a '/'");
    if (name.ends_with(".png")) name.erase(name.rfind('.'));
    return name;
}

Picture readPicture(Element element, const Element& art, const Definitions& definitions) {
    // A picture that names no sheet takes that of the file's root element. A value that is not
    // true, such as "-", means no sheet, so one picture can opt out.
    const std::string sheet = element.get("sheet", art.get("sheet"));
    Element drawing = element.asGroup({"name", "width", "height", "density", "sheet", "blank"});
    drawing.children = std::move(element.children);
    return {.name = plainName(element.need("name")),
            .sheet = Value(sheet).isTrue() ? plainName(sheet) : "",
            .width = positive(element, "width", 0),
            .height = positive(element, "height", 0),
            .density = positive(element, "density", art.number("density", kUsualDensity)),
            .blank = Value(element.get("blank")).isTrue(),
            .svg = definitions.svgOf(drawing)};
}

void addAnimations(const Element& holder, double scale, Skeleton& skeleton) {
    holder.forEach([&](const Element& element) {
        if (element.tag != "animation") return;
        auto animation =
            within("animation " + element.get("name"), [&] { return readAnimation(element, skeleton.bones, scale); });
        // An animation whose name is already there is replaced where it stands, so what is added
        // later wins: the skeleton's own animations, added last, hide those of its plans.
        const auto old = std::ranges::find(skeleton.animations, animation.name, &Animation::name);
        (old == skeleton.animations.end() ? skeleton.animations.emplace_back() : *old) = std::move(animation);
    });
}

}  // namespace

std::string Library::fingerprint(const std::string& file) {
    std::string all;
    for (const Source* source : sourcesOf(file)) all += fmt::format("{} {:x}\n", source->name, source->fingerprint);
    return all;
}

const Drawings& Library::drawings(const std::string& file) {
    return drawings_.get(file, [&] {
        Drawings drawings;
        viewFrom(file);  // A fault in an included file is no fault of the first drawing.
        for (const Element& element : expanded(file).children) {
            if (!isDrawing(element)) continue;
            within(fmt::format("{}: {} {}", file, element.tag, element.get("name")),
                   [&] { addDrawing(element, file, drawings); });
        }
        return drawings;
    });
}

Sources Library::sourcesOf(const std::string& file) {
    std::vector<std::string> seen;
    Sources sources;
    // The base kit comes first, so that a file's definitions can hide those of the kit. It is also
    // part of each fingerprint.
    gather(kBaseKit, seen, sources);
    gather(file, seen, sources);
    return sources;
}

void Library::gather(const std::string& file, std::vector<std::string>& seen, Sources& sources) {
    // A file is marked before its includes are followed, so a circle of includes ends here. It is
    // listed after them: if a includes b and c, and b includes c, the order is c, b, a.
    if (std::ranges::count(seen, file) > 0) return;
    seen.push_back(file);
    const Source& source = sources_.get(file, [&] { return Source(file, load(folder_ / file)); });
    for (const std::string& included : source.includes) {
        if (!is_regular_file(folder_ / included))
            throw Fault(fmt::format("{}: <include>: there is no file '{}'", file, included));
        gather(included, seen, sources);
    }
    sources.push_back(&source);
}

const Element& Library::expanded(const std::string& file) {
    return expansions_.get(file, [&] { return expand(sourcesOf(file)); });
}

const Library::View& Library::viewFrom(const std::string& file) {
    return views_.get(file, [&] {
        View view;
        for (const Source* source : sourcesOf(file)) {
            for (const Element& element : expanded(source->name).children) {
                if (element.tag == "animations") view.plans[element.get("name")] = &element;
                if (element.tag == "skeleton") view.skeletons[element.get("name")] = {source->name, &element};
                if (!isDrawing(element)) view.definitions.add(element);
            }
        }
        return view;
    });
}

/// A figure brings the definitions of its own file along, under ids that nothing else has.
void Library::placeFigures(Element& element, const View& view, int& figures) {
    if (element.tag != "figure") {
        for (Element& child : element.children) placeFigures(child, view, figures);
        return;
    }
    const auto found = view.skeletons.find(element.need("skeleton"));
    if (found == view.skeletons.end()) throw Fault("<figure>: there is no skeleton '" + element.get("skeleton") + "'");
    // The count runs through the whole drawing, nested figures included, so a skeleton that
    // contains itself is stopped at the 501st figure.
    if (++figures > kMostFigures) throw Fault("<figure>: a skeleton shows itself");
    // Fixed before the nested call raises the counter: an outer figure keeps "figure1-" even if
    // the count is 2 by the time the prefix is used.
    const std::string prefix = fmt::format("figure{}-", figures);
    const View& home = viewFrom(found->second.first);

    Element figure = restingFigure(*found->second.second);
    // Names inside the figure are looked up from the file that holds its skeleton. Nested figures
    // are placed first, so that neededBy sees the finished figure, and the definitions join before
    // prefixIds, so that they get the same prefix.
    placeFigures(figure, home, figures);
    figure.children.push_back(home.definitions.neededBy(figure));
    prefixIds(figure, prefix);
    element = element.asGroup({"skeleton"});
    element.children.push_back(std::move(figure));
}

// Works on its own copy of the element, because placing figures rewrites it and the expansion is
// shared.
void Library::addDrawing(Element element, const std::string& file, Drawings& drawings) {
    const View& view = viewFrom(file);
    const Element& art = expanded(file);
    int figures = 0;
    placeFigures(element, view, figures);
    if (element.tag == "picture")
        return drawings.pictures.push_back(readPicture(std::move(element), art, view.definitions));

    const double scale = positive(element, "scale", 1);
    Skeleton skeleton = cutSkeleton(element, view.definitions);
    skeleton.name = plainName(element.need("name"));
    skeleton.loadScale = positive(element, "load-scale", 1);
    skeleton.density = positive(element, "density", art.number("density", kUsualDensity));
    for (const std::string& plan : wordsOf(element.get("animations"), ",")) {
        if (plan == "-") continue;
        if (!view.plans.contains(plan)) throw Fault("there are no animations '" + plan + "'");
        addAnimations(*view.plans.at(plan), scale, skeleton);
    }
    addAnimations(element, scale, skeleton);
    drawings.skeletons.push_back(std::move(skeleton));
}

}  // namespace kestrune::bake
