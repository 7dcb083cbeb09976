/*
 * Decodes strictly, one sequence at a time; the count of leading one bits in the first byte gives
 * the length, with 0 for ASCII.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace kestrune {
namespace {

constexpr int kLongestSequence = 4;
// The least letter that needs each length; a smaller one was written too long and is refused.
constexpr std::array<char32_t, kLongestSequence + 1> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, int length) {
    // Length 1 is a continuation byte without a lead.
    if (length < 2 || length > kLongestSequence || length > std::ssize(text)) return std::nullopt;
    char32_t letter = text.front() & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        letter = letter << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = letter >= 0xd800 && letter <= 0xdfff;
    if (letter < kLeastOfLength[length] || letter > 0x10ffff || isSurrogate) return std::nullopt;
    return letter;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int length = std::countl_one(lead);
        const auto letter = decodeSequence(text, length);
        letters += length == 0 ? char32_t{lead} : letter.value_or(kReplacementLetter);
        // After a failure only one byte is dropped, so a sound letter right behind a broken
        // sequence is still read.
        text.remove_prefix(letter ? length : 1);
    }
    return letters;
}

}  // namespace kestrune
