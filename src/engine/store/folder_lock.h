#pragma once

#include <filesystem>

namespace kestrune {

/// Keeps every other holder out of a folder. It writes nothing, and it ends with its process however that ends.
class FolderLock {
public:
    enum class Result { Held, InUse, NoFolder };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Makes the folder if need be. Taking a lock that is held already does nothing.
    Result take(const std::filesystem::path& folder);

private:
    int descriptor_ = -1;
};

}  // namespace kestrune
