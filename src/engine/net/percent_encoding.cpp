/*
 * Turns bytes into percent escapes and back, one byte at a time, so multi-byte UTF-8 characters
 * become several escapes.
 */
#include "engine/net/percent_encoding.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace kestrune {
namespace {

constexpr std::size_t kEscapeLength = 3;

constexpr bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    const char* end = text.data() + kEscapeLength;
    unsigned char byte = 0;
    // Both digits must be hexadecimal: "%41" gives "A", while in "%4G" parsing stops after the 4,
    // short of the end, and the text is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Without the cast a byte above 127 could be negative where char is signed.
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = leadingEscape(text);
        decoded += escaped.value_or(text.front());
        // An escape takes three bytes and anything else one, so the loop always advances.
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}

}  // namespace kestrune
