/*
 * Saves staged entries to a database file, and makes or replaces that file when it is absent or
 * damaged. Loading takes the folder's lock, reads the file or falls back on the good copy, and
 * then commits at once. A commit prepares the file unless it is sound, then writes all that is
 * staged in one transaction. What could not be written stays staged for a later try.
 */
#include "engine/store/store_file.h"

#include <utility>

#include "engine/core/log.h"

namespace kestrune {
namespace {

constexpr int kFramesBetweenRetries = 60;

bool isThere(const std::filesystem::path& file) {
    std::error_code ignored;
    return exists(file, ignored);
}

bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    rename(from, to, error);
    return !error;
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& folder)
    : folder_(folder),
      file_(folder / "store.db"),
      goodCopy_(folder / "store.good.db"),
      draft_(folder / "store.draft.db") {}

StoreFile::~StoreFile() {
    if (!staged_.empty()) writeStaged();
}

std::optional<Entries> StoreFile::load() {
    if (lock_.take(folder_) == FolderLock::Result::InUse) return std::nullopt;

    Entries entries = isThere(file_) ? readOrRecover() : Entries();
    commit();
    return entries;
}

Entries StoreFile::readOrRecover() {
    if (std::optional<Entries> saved = EntryTable::read(file_)) {
        state_ = State::Sound;
        // The copy is renewed only from a file that read well and was not empty. The draft keeps
        // the old copy in place until the new one is whole.
        if (!saved->empty() && EntryTable::create(draft_, *saved)) moveFile(draft_, goodCopy_);
        return std::move(*saved);
    }
    const std::optional<Entries> copy = EntryTable::read(goodCopy_);
    logLine("{} is damaged; {}", file_.native(), copy ? "going back to the last good copy" : "there is no good copy");
    notices_.push_back(copy ? StoreNotice::RestoredFromCopy : StoreNotice::DamagedWithoutCopy);
    state_ = State::Damaged;
    // Staging the copy puts all of it into the new file, not just what changes from now on.
    staged_ = copy.value_or(Entries());
    return staged_;
}

void StoreFile::commit() {
    // Without a sound file there is work even when nothing is staged: the file itself has to be
    // made.
    if (state_ == State::Sound && staged_.empty()) return;
    const bool written = writeStaged();
    framesToRetry_ = written ? 0 : kFramesBetweenRetries;
    // hasFailed_ stays set, so the log line and the notice come once, however many tries fail.
    if (written || std::exchange(hasFailed_, true)) return;
    logLine("cannot write {}; going on from memory", file_.native());
    notices_.push_back(StoreNotice::CannotWrite);
}

void StoreFile::commitFrame() {
    // After a failure the count starts at 60: 59 frames pass and the 60th tries again.
    if (framesToRetry_ == 0 || --framesToRetry_ == 0) commit();
}

std::optional<StoreNotice> StoreFile::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    const StoreNotice notice = notices_.front();
    notices_.pop_front();
    return notice;
}

bool StoreFile::writeStaged() {
    if (hasStopped()) {
        staged_.clear();
        return true;
    }
    if (state_ != State::Sound && !prepareFile()) return false;
    // A file just prepared holds the staged entries already; writing them again replaces them with
    // themselves.
    if (!table_) table_ = EntryTable::openForWriting(file_);
    if (!table_->write(staged_)) {
        table_.reset();
        return false;
    }
    if (!staged_.empty()) {
        ++commits_;
        if (commitsLeft_) --*commitsLeft_;
    }
    staged_.clear();
    return true;
}

bool StoreFile::prepareFile() {
    // Loading goes on without a lock when the folder could not be opened, so it is asked for again
    // here.
    if (lock_.take(folder_) != FolderLock::Result::Held) return false;
    // A damaged file stays until its successor is whole: with no file, the next start would meet a new player.
    if (!EntryTable::create(draft_, staged_)) return false;
    if (state_ == State::Damaged && setAside()) state_ = State::Absent;
    // Besides a damaged file that would not move, this spares one that was out of sight at the start.
    if (isThere(file_)) return false;

    // The log of an earlier file would be played into this one.
    std::error_code ignored;
    for (const char* ending : {kLogEnding, kLogIndexEnding}) remove(withEnding(file_, ending), ignored);
    if (!moveFile(draft_, file_)) return false;
    state_ = State::Sound;
    return true;
}

bool StoreFile::setAside() {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = folder_ / fmt::format("store.damaged-{}.db", number);
    }
    if (!moveFile(file_, aside)) return false;
    // The log can hold commits that the database file lacks, so it moves along. Often there is
    // none, so a failure is ignored.
    moveFile(withEnding(file_, kLogEnding), withEnding(aside, kLogEnding));
    logLine("the damaged file is kept as {}", aside.native());
    return true;
}

}  // namespace kestrune
