#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kestrune {

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

FolderLock::Result FolderLock::take(const std::filesystem::path& folder) {
    if (descriptor_ < 0) {
        std::error_code ignored;
        create_directories(folder, ignored);
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) return Result::NoFolder;
    }
    // A file system that knows no locks fails in another way, which is no reason not to play.
    const bool inUse = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return inUse ? Result::InUse : Result::Held;
}

}  // namespace kestrune
