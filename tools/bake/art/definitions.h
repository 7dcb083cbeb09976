#pragma once

#include <map>

#include "bake/art/element.h"

namespace kestrune::bake {

/// What a drawing may refer to: styles, and elements by their ids. The elements must outlive it.
class Definitions {
public:
    /// Starts with all that `outer` has.
    explicit Definitions(const Definitions* outer = nullptr) : outer_(outer), styles_(outer ? outer->styles_ : "") {}

    /// Takes in every style and every id in `root`.
    void add(const Element& root);

    /// A <defs> with just the elements that `drawing` needs and does not hold itself.
    Element neededBy(const Element& drawing) const;

    /// The content of an <svg> that shows `drawing`.
    std::string svgOf(const Element& drawing) const;

private:
    const Element* find(std::string_view id) const;

    const Definitions* outer_;
    std::string styles_;
    std::map<std::string_view, const Element*> elements_;
};

/// Puts `prefix` before every id in `element` and before every reference to one of them.
void prefixIds(Element& element, std::string_view prefix);

}  // namespace kestrune::bake
