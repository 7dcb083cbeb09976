/*
 * Finds for each letter a typeface that can show it, and keeps the answer. The font's own file
 * comes first, then the other files of its folder, then the question mark by the same route.
 * Cached sources point into `own_` and the list of neighbours, whose elements do not move as it
 * grows.
 */
#include "engine/text/font.h"

#include <set>

namespace kestrune {
namespace {

constexpr char32_t kCapital = U'H';
constexpr char32_t kStandIn = U'?';
/// Only the letters below this are kerned.
constexpr char32_t kLatinEnd = 0x250;

}  // namespace

Font::Font(const std::filesystem::path& file)
    : folder_(file.parent_path()), own_(file), capHeight_(own_.has(kCapital) ? own_.rise(kCapital) : 0) {}

float Font::kerning(char32_t first, char32_t second) {
    if (first >= kLatinEnd || second >= kLatinEnd) return 0;
    // Both letters are below kLatinEnd, so each pair has its own key. A pair with a lacking letter
    // is remembered as 0.
    const auto [entry, isNew] = kernings_.try_emplace(first * kLatinEnd + second);
    if (isNew && own_.has(first) && own_.has(second)) entry->second = own_.kerning(first, second);
    return entry->second;
}

Coverage Font::rasterise(char32_t letter, Vec2 pixelsPerEm, bool hinted) {
    const Source& source = sourceOf(letter);
    return source.typeface ? source.typeface->rasterise(source.letter, pixelsPerEm, hinted) : Coverage{};
}

const Font::Source& Font::sourceOf(char32_t letter) {
    const auto known = sources_.find(letter);
    return (known != sources_.end() ? known : sources_.emplace(letter, findSource(letter)).first)->second;
}

Font::Source Font::findSource(char32_t letter) {
    if (letter == U'\t') return findSource(U' ');
    if (letter < U' ' || !isUsable()) return {};
    if (own_.has(letter)) return {&own_, letter, own_.advance(letter)};
    for (Typeface& other : neighbours()) {
        if (other.has(letter)) return {&other, letter, other.advance(letter)};
    }
    return letter == kStandIn ? Source{} : findSource(kStandIn);
}

std::list<Typeface>& Font::neighbours() {
    if (neighbours_.empty()) {
        std::error_code ignored;
        // The set sorts the paths, so the choice of neighbour does not hang on the order in which
        // the folder lists them.
        const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder_, ignored), {});
        for (const auto& file : files) neighbours_.emplace_back(file);
    }
    return neighbours_;
}

}  // namespace kestrune
