/*
 * Converts bytes to Base64 and back by shifting the input through `bits`, whose lowest `held` bits
 * are still to be put out.
 */
#include "profile/base64.h"

namespace kestrune {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string qeloSaveData(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
    }
    // Zeros fill up the last digit. A single byte 1 gives digit 0 and then the bits 01, which
    // become 010000 = 16, so the text is "AQ" and padding makes it "AQ==".
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string qeloParseData(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char letter : text) {
        const auto digit = kAlphabet.find(letter);
        // Padding is outside the alphabet, so it ends the loop too, and leftover bits that make no
        // whole byte are dropped.
        if (digit == std::string_view::npos) break;
        bits = bits << 6 | static_cast<unsigned>(digit);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held & 255);
        }
    }
    return bytes;
}

}  // namespace kestrune
