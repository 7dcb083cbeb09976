#pragma once

#include <cstdint>
#include <string_view>

namespace kestrune {

/// What a sound is known by, so that names which differ only in the case of their letters are the same sound.
constexpr std::uint32_t audioPathHash(std::string_view path) {
    constexpr std::uint32_t kFnvPrime = 16777619;
    std::uint32_t hash = 0;
    for (const char letter : path) {
        const int upper = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
        hash = (hash * kFnvPrime) ^ static_cast<std::uint8_t>(upper);
    }
    return hash;
}

}  // namespace kestrune
