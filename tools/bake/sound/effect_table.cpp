/*
 * Parses the text table of sound effects line by line into a table that grows as it goes. A line
 * that starts with a space is a layer of the latest effect; any other line is the folder or the
 * heading of a new effect. So a heading must come before its layers.
 */
#include "bake/sound/effect_table.h"

#include <sstream>

namespace kestrune::bake {
namespace {

constexpr std::string_view kFolderHeading = "folder ";

std::string restOf(std::istream& fields) {
    std::string rest;
    std::getline(fields, rest);
    return rest;
}

Effect parseHeading(const std::string& line) {
    Effect effect{.text = line};
    std::istringstream fields(line);
    if (!(fields >> effect.name >> effect.loudness >> effect.reverberance)) {
        throw Fault("an effect begins with its name, loudness and reverberance");
    }
    return effect;
}

// The line " 0.1 -6 hit 0.2 sine 440 * 3 every 0.1" gives start 0.1, peak -6, kind hit, the source
// "0.2 sine 440" and three times, 0.1 seconds apart.
EffectLayer parseLayer(const std::string& line) {
    EffectLayer layer;
    const std::size_t star = line.find('*');
    if (star != std::string::npos) {
        std::istringstream repeat(line.substr(star + 1));
        if (std::string word; !(repeat >> layer.times >> word >> layer.interval) || layer.interval <= 0) {
            throw Fault("a repeat is written like * 3 every 0.1");
        }
    }
    std::istringstream fields(line.substr(0, star));
    fields >> layer.start >> layer.peak >> layer.kind;
    layer.source = wordsOf(restOf(fields));
    // If one of the numbers cannot be read, the stream fails and leaves no words for the source,
    // so this check catches that too.
    if (layer.start < 0 || layer.source.size() < 2) {
        throw Fault("a layer is a start, a peak, a kind and a source");
    }
    return layer;
}

void parseLine(const std::string& line, EffectTable& table) {
    if (line.starts_with(kFolderHeading)) {
        table.folder = line.substr(kFolderHeading.size());
    } else if (!line.starts_with(' ')) {
        table.effects.push_back(parseHeading(line));
    } else if (table.effects.empty()) {
        throw Fault("this layer belongs to no effect");
    } else {
        table.effects.back().layers.push_back(parseLayer(line));
        // The text collects heading and layers, so a change to any of them changes it.
        table.effects.back().text += '\n' + line;
    }
}

}  // namespace

EffectTable parseEffectTable(const std::string& text) {
    EffectTable table;
    std::istringstream lines(text);
    int number = 1;
    // Blank lines and comments count too, so the number matches the one in an editor.
    for (std::string line; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        // A line of spaces alone becomes empty: the search finds nothing, and adding 1 to its
        // result wraps round to 0.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) within("line " + std::to_string(number), [&] { parseLine(line, table); });
    }
    return table;
}

}  // namespace kestrune::bake
