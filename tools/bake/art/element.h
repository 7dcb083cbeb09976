#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune::bake {

/// An element after its templates have been expanded. One without a tag is a piece of text.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;

    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view otherwise = "") const;
    /// Throws when the attribute is absent.
    const std::string& need(std::string_view attribute) const;
    double number(std::string_view attribute, double otherwise) const;

    /// An empty <g> with this element's attributes, less the listed ones.
    Element asGroup(std::initializer_list<std::string_view> without) const;

    void appendXml(std::string& xml) const;

    /// Calls `visit` for this element and for all below it, parents first.
    void forEach(const auto& visit) const {
        visit(*this);
        for (const Element& child : children) child.forEach(visit);
    }
};

}  // namespace kestrune::bake
