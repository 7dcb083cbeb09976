/*
 * Seals content by putting a checksum before it, scrambling both with a key and adding a plain
 * tag. Opening undoes this in reverse and gives nothing if the checksum disagrees.
 */
#include "engine/draw/texture_container.h"

#include <random>

namespace kestrune {
namespace {

constexpr std::string_view kTag = "KTEX";
constexpr std::size_t kChecksumSize = 4;

std::string checksumOf(std::string_view content) {
    std::uint32_t sum = 0x811c9dc5;
    for (const unsigned char byte : content) sum = (sum ^ byte) * 0x01000193;
    std::string bytes;
    // The low byte comes first on every machine: 0x11223344 gives 44, 33, 22, 11.
    for (; bytes.size() < kChecksumSize; sum >>= 8) bytes += static_cast<char>(sum);
    return bytes;
}

/// Its own inverse. The standard fixes the generator's numbers, so they are the same everywhere.
std::string scrambled(std::string bytes, const TextureKey& key) {
    std::seed_seq seed(key.begin(), key.end());
    std::mt19937_64 stream(seed);
    std::uint64_t mask = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index, mask >>= 8) {
        // Each number from the generator masks eight bytes, its lowest byte first, so index 8
        // begins the second number.
        if (index % sizeof mask == 0) mask = stream();
        bytes[index] ^= static_cast<char>(mask);
    }
    return bytes;
}

}  // namespace

std::string sealTexture(std::string_view content, const TextureKey& key) {
    return std::string(kTag) + scrambled(checksumOf(content).append(content), key);
}

std::optional<std::string> openTexture(std::string_view container, const TextureKey& key) {
    // A container of exactly eight bytes gets through here, and its content is empty.
    if (!container.starts_with(kTag) || container.size() < kTag.size() + kChecksumSize) return std::nullopt;
    std::string bytes = scrambled(std::string(container.substr(kTag.size())), key);
    // A wrong key garbles checksum and content alike, so it shows here just as damage does.
    if (!bytes.starts_with(checksumOf(std::string_view(bytes).substr(kChecksumSize)))) return std::nullopt;
    bytes.erase(0, kChecksumSize);
    return bytes;
}

}  // namespace kestrune
