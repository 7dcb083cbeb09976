/*
 * Writes the drawings of one art file as lines of text and reads them back as entries. Both
 * functions must keep the same order of fields. The fingerprints are worked out on writing, so a
 * reader learns what has changed without the drawings themselves.
 */
#include "bake/jobs/catalogue.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "bake/jobs/formats.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

std::uint64_t fingerprintOf(const Picture& picture) {
    return digest(
        fmt::format("{} {} {} {} {}", picture.width, picture.height, picture.density, picture.blank, picture.svg));
}

std::uint64_t fingerprintOf(const Skeleton& skeleton) {
    // Without rendered parts, skeletonJson() gives only the bones and the animations. What the
    // parts add, their drawings and the glow of their bones, is therefore appended below.
    std::string all = fmt::format("{} {} {}", skeleton.density, skeleton.loadScale, toText(skeletonJson(skeleton, {})));
    for (const Part& part : skeleton.parts)
        all += fmt::format("{} {} {}", part.bone, skeleton.bones[part.bone].glows, part.svg);
    return digest(all);
}

}  // namespace

std::string writeCatalogue(const Drawings& drawings) {
    std::ostringstream lines;
    const auto write = [&](const auto& drawing, bool isSkeleton, std::size_t index, const std::string& sheet,
                           Point size) {
        // Quoting lets a name contain spaces and keeps an empty sheet readable as a field.
        lines << std::quoted(drawing.name) << ' ' << isSkeleton << ' ' << index << ' ' << std::quoted(sheet) << ' '
              << size.x << ' ' << size.y << ' ' << fingerprintOf(drawing) << '\n';
    };
    for (std::size_t index = 0; const Skeleton& skeleton : drawings.skeletons) write(skeleton, true, index++, "", {});
    for (std::size_t index = 0; const Picture& picture : drawings.pictures) {
        write(picture, false, index++, picture.sheet, {picture.width, picture.height});
    }
    return lines.str();
}

std::vector<Entry> readCatalogue(const std::string& text, const std::string& file) {
    std::istringstream lines(text);
    std::vector<Entry> entries;
    // One entry is reused: the file stays, and the other fields are overwritten from line to line.
    // Reading ends at the first line that does not fit.
    Entry entry{.file = file};
    while (lines >> std::quoted(entry.name) >> entry.isSkeleton >> entry.index >> std::quoted(entry.sheet) >>
           entry.size.x >> entry.size.y >> entry.fingerprint) {
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace kestrune::bake
