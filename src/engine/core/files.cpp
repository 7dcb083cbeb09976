/*
 * Reads whole files and resolves bare asset names to paths. Failures come back as an empty
 * optional.
 */
#include "engine/core/files.h"

#include <fstream>

namespace kestrune {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that shrank since it was measured fails here, while an empty file succeeds and gives
    // an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::filesystem::path> AssetFiles::find(std::string_view name) const {
    std::error_code ignored;
    for (const auto& folder : subFolders_) {
        // The first match wins, so an earlier folder hides a later one; a path that cannot be
        // examined counts as absent.
        if (auto file = root_ / folder / name; is_regular_file(file, ignored)) return file;
    }
    if (auto file = root_ / name; is_regular_file(file, ignored)) return file;
    return std::nullopt;
}

std::optional<std::string> AssetFiles::read(std::string_view name) const {
    const auto file = find(name);
    return file ? readFile(*file) : std::nullopt;
}

}  // namespace kestrune
