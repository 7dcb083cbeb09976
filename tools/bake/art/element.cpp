/*
 * Gives read access to an element's attributes and writes the tree back out as XML. The getters
 * rest on find and differ in what they do when an attribute is absent: a fallback or a Fault.
 */
#include "bake/art/element.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/art/value.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

// Serves both text and attribute values, which appendXml puts in double quotes. A '>' passes
// unchanged, so selectors such as a > b in a style stay as they are.
void appendEscaped(std::string& xml, std::string_view text) {
    for (const char letter : text) {
        switch (letter) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '"': xml += "&quot;"; break;
            default: xml += letter;
        }
    }
}

}  // namespace

const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        // The first of several equal names wins. The pointer holds until the attributes change.
        if (name == attribute) return &value;
    }
    return nullptr;
}

std::string Element::get(std::string_view attribute, std::string_view otherwise) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(otherwise);
}

const std::string& Element::need(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    throw Fault(fmt::format("<{}> needs the attribute '{}'", tag, attribute));
}

double Element::number(std::string_view attribute, double otherwise) const {
    const std::string* value = find(attribute);
    // The fallback is for an absent attribute alone; an empty one still goes to numberIn.
    return value ? within(std::string(attribute), [&] { return numberIn(*value); }) : otherwise;
}

Element Element::asGroup(std::initializer_list<std::string_view> without) const {
    Element group{"g", attributes};
    std::erase_if(group.attributes, [&](const auto& pair) { return std::ranges::count(without, pair.first) > 0; });
    return group;
}

void Element::appendXml(std::string& xml) const {
    // A piece of text has no tag to write, and any attributes or children it had would be left
    // out.
    if (tag.empty()) return appendEscaped(xml, text);
    xml.append("<").append(tag);
    for (const auto& [name, value] : attributes) {
        xml.append(" ").append(name).append("=\"");
        appendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : children) child.appendXml(xml);
    xml.append("</").append(tag).append(">");
}

}  // namespace kestrune::bake
