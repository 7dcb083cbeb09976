/*
 * Parses one XML file and collects the includes, templates and tables found at any depth below its
 * root. The templates are handles into the parsed document, so they are good only as long as their
 * Source lives. The text is kept beside the document to turn offsets into line numbers for faults.
 */
#include "bake/art/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

// White space goes first, so that peek sees the cell's first character, which picks the quote
// mark: a 'b c' "d" gives the cells a, b c and d.
std::vector<std::string> cellsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> cells;
    for (std::string cell; stream >> std::ws && stream >> std::quoted(cell, stream.peek() == '\'' ? '\'' : '"');) {
        cells.push_back(cell);
    }
    return cells;
}

Table readTable(pugi::xml_node node) {
    std::stringstream lines;
    // A comment or CDATA section splits the text into several nodes, so the pieces are joined
    // before lines are cut.
    for (const auto piece : node.children()) lines << piece.value();
    Table table;
    for (std::string line; std::getline(lines >> std::ws, line);) {
        auto cells = cellsOf(line);
        if (table.columns.empty()) {
            table.columns = std::move(cells);
        } else if (cells.size() == table.columns.size()) {
            table.rows.push_back(std::move(cells));
        } else {
            throw Fault(fmt::format("{} cells for {} columns in: {}", cells.size(), table.columns.size(), line));
        }
    }
    return table;
}

void rejectRepeatedAttributes(pugi::xml_node node) {
    for (const auto attribute : node.attributes()) {
        // Looking up a name finds its first attribute, so a repeated one differs from what is
        // found.
        if (node.attribute(attribute.name()) != attribute)
            throw Fault(fmt::format("'{}' is given twice", attribute.name()));
    }
}

}  // namespace

// The digest is taken before the text is moved away, which relies on `fingerprint` being declared
// before `text_`.
Source::Source(std::string fileName, std::string text)
    : name(std::move(fileName)), fingerprint(digest(text)), text_(std::move(text)) {
    const auto parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) throw Fault(fmt::format("{}: {}", lineAt(parsed.offset), parsed.description()));
    collect(root());
}

std::string Source::placeOf(pugi::xml_node node) const {
    const std::string_view label = node.attribute("name").value();
    return fmt::format("{}: <{}{}{}>", lineAt(node.offset_debug()), node.name(), label.empty() ? "" : " ", label);
}

void Source::collect(pugi::xml_node parent) {
    for (const auto node : parent.children()) {
        try {
            declare(node);
        } catch (const Fault& fault) {
            throw Fault(placeOf(node) + ": " + fault.what());
        }
        // Outside the try, so that a fault names only its own node and not each parent too.
        collect(node);
    }
}

void Source::declare(pugi::xml_node node) {
    rejectRepeatedAttributes(node);
    const std::string_view tag = node.name();
    bool isNew = true;
    // Normalized, so that "kit/../art/a.xml" and "art/a.xml" count as one file.
    if (tag == "include") includes.push_back(std::filesystem::path(node.attribute("file").value()).lexically_normal());
    if (tag == "template") isNew = templates.emplace(node.attribute("name").value(), node).second;
    if (tag == "table") isNew = tables.emplace(node.attribute("name").value(), readTable(node)).second;
    if (!isNew) throw Fault("is defined twice");
}

std::string Source::lineAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return fmt::format("{}:{}", name, 1 + std::count(text_.begin(), end, '\n'));
}

}  // namespace kestrune::bake
