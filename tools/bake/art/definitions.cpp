/*
 * Makes a piece of a drawing able to stand alone, by finding the ids it refers to and copying in
 * the elements behind them. add fills the index and the style text, neededBy follows references
 * from both, and svgOf joins the result. prefixIds uses the same search for references to rename
 * ids consistently.
 */
#include "bake/art/definitions.h"

#include <ranges>
#include <set>

namespace kestrune::bake {
namespace {

using Ids = std::set<std::string, std::less<>>;

/// The ids that an attribute or a style refers to, as views into `value`.
std::vector<std::string_view> referencesIn(std::string_view attribute, std::string_view value) {
    if (attribute.ends_with("href") && value.starts_with('#')) return {value.substr(1)};
    std::vector<std::string_view> ids;
    for (auto url = value.find("url("); url != value.npos; url = value.find("url(", url + 1)) {
        const std::string_view rest = value.substr(value.find('#', url) + 1);
        // A quote ends an id as well as a bracket does, so url(#a) and url('#a') both give a.
        ids.push_back(rest.substr(0, rest.find_first_of(")'\" ")));
    }
    return ids;
}

void collectIds(const Element& root, Ids& ids) {
    root.forEach([&](const Element& element) {
        if (const std::string* id = element.find("id")) ids.insert(*id);
    });
}

void collectReferences(const Element& root, std::vector<std::string_view>& ids) {
    root.forEach([&](const Element& element) {
        for (const auto& [name, value] : element.attributes) {
            for (const auto id : referencesIn(name, value)) ids.push_back(id);
        }
    });
}

void prefixIds(Element& element, std::string_view prefix, const Ids& ids) {
    for (auto& [name, value] : element.attributes) {
        std::string renamed = value;
        const auto references = name == "id" ? std::vector<std::string_view>{value} : referencesIn(name, value);
        // Goes from the last reference to the first, so that an insertion does not shift the
        // offsets still to come: in "url(#a) url(#b)" the prefix goes in at 13, then at 5. The
        // offsets are measured in `value`, which is why the change is made on a copy.
        for (const std::string_view id : std::views::reverse(references)) {
            if (ids.contains(id)) renamed.insert(id.data() - value.data(), prefix);
        }
        value = std::move(renamed);
    }
    for (Element& child : element.children) prefixIds(child, prefix, ids);
}

}  // namespace

void Definitions::add(const Element& root) {
    root.forEach([&](const Element& element) {
        // The key is a view of the element's own id text. A later element with the same id
        // replaces the earlier one.
        if (const std::string* id = element.find("id")) elements_[*id] = &element;
        if (element.tag != "style") return;
        for (const Element& piece : element.children) piece.appendXml(styles_);
    });
}

Element Definitions::neededBy(const Element& drawing) const {
    Ids present;
    collectIds(drawing, present);
    auto wanted = referencesIn("style", styles_);
    collectReferences(drawing, wanted);

    Element needed{"defs"};
    // `wanted` grows while it is read, hence the index. An id already present is skipped, which
    // also ends circles of references.
    for (std::size_t next = 0; next < wanted.size(); ++next) {
        const Element* element = present.contains(wanted[next]) ? nullptr : find(wanted[next]);
        if (!element) continue;
        collectIds(*element, present);
        // Reads the original and not the copy in `needed`, whose strings may move when that list
        // grows, leaving the views in `wanted` dangling.
        collectReferences(*element, wanted);
        needed.children.push_back(*element);
    }
    return needed;
}

std::string Definitions::svgOf(const Element& drawing) const {
    std::string svg = "<style>" + styles_ + "</style>";
    neededBy(drawing).appendXml(svg);
    drawing.appendXml(svg);
    return svg;
}

const Element* Definitions::find(std::string_view id) const {
    if (const auto found = elements_.find(id); found != elements_.end()) return found->second;
    return outer_ ? outer_->find(id) : nullptr;
}

void prefixIds(Element& element, std::string_view prefix) {
    Ids ids;
    // All ids are gathered before any renaming, since a reference may come before the element it
    // names.
    collectIds(element, ids);
    prefixIds(element, prefix, ids);
}

}  // namespace kestrune::bake
