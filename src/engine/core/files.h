#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Finds assets by their bare names: in each sub-folder of the search order, then in the root.
class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

    void setSearchOrder(std::vector<std::string> subFolders) { subFolders_ = std::move(subFolders); }

    std::optional<std::filesystem::path> find(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path root_;
    std::vector<std::string> subFolders_;
};

}  // namespace kestrune
