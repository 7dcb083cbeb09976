#pragma once

#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace kestrune::bake {

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

/// An art or kit file as it is written.
class Source {
public:
    Source(std::string fileName, std::string text);

    pugi::xml_node root() const { return document_.document_element(); }
    /// Such as "art/hud.xml:12: <path>".
    std::string placeOf(pugi::xml_node node) const;

    const std::string name;  ///< Relative to assets/.
    const std::uint64_t fingerprint;
    std::vector<std::string> includes;
    std::map<std::string, pugi::xml_node> templates;
    std::map<std::string, Table> tables;

private:
    void collect(pugi::xml_node parent);
    void declare(pugi::xml_node node);
    std::string lineAt(std::ptrdiff_t offset) const;

    std::string text_;
    pugi::xml_document document_;
};

/// A file and all that it includes, each once, the file itself last. Later definitions hide earlier ones.
using Sources = std::vector<const Source*>;

}  // namespace kestrune::bake
