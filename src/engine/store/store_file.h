#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/entry_table.h"
#include "engine/store/folder_lock.h"
#include "engine/store/store_notice.h"

namespace kestrune {

/// The disk's side of a key-value store. It writes only to a file that it has read or made itself, and holds on to
/// whatever it could not write until it can.
class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& folder);
    ~StoreFile();

    /// What was saved; nothing when another store has the folder open.
    std::optional<Entries> load();

    void stage(const std::string& key, const std::string& value) { staged_[key] = value; }
    /// Writes all that is staged as one transaction.
    void commit();
    /// The same, but after a failure it lets some frames pass before it tries again.
    void commitFrame();
    bool hasStaged() const { return !staged_.empty(); }

    /// Commits that wrote something.
    int commitCount() const { return commits_; }
    /// After `commits` more of them, whatever is staged is dropped instead of written.
    void stopAfter(int commits) { commitsLeft_ = commits; }
    bool hasStopped() const { return commitsLeft_ == 0; }

    bool hasNotice() const { return !notices_.empty(); }
    std::optional<StoreNotice> takeNotice();

private:
    enum class State { Absent, Damaged, Sound };

    Entries readOrRecover();
    bool setAside();
    bool prepareFile();
    bool writeStaged();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path goodCopy_;
    std::filesystem::path draft_;
    FolderLock lock_;
    State state_ = State::Absent;
    std::optional<EntryTable> table_;
    Entries staged_;
    std::deque<StoreNotice> notices_;
    bool hasFailed_ = false;
    int framesToRetry_ = 0;
    int commits_ = 0;
    std::optional<int> commitsLeft_;
};

}  // namespace kestrune
