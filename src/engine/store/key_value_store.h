#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/store/store_notice.h"

namespace kestrune {

class StoreFile;

/// Named values that outlast the process. Reads come from memory and see writes at once; only what was flushed is
/// kept. Every value is held as text ("12", "true"), and an absent key reads as 0, false or "".
class KeyValueStore {
public:
    /// A store that lives in memory only.
    KeyValueStore();
    /// The store of `folder`, which is made if need be. Gives nothing only when another store has the folder open:
    /// every other trouble gives a working store and a notice.
    static std::optional<KeyValueStore> open(const std::filesystem::path& folder);

    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    ~KeyValueStore();

    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const;
    const std::string& getString(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);

    /// Keeps all writes so far: at once, or at the end of the frame when one is open.
    void flush();
    /// Something that was flushed has not reached the disk.
    bool hasUnwritten() const;
    /// How often `flush` has been called.
    int flushCount() const { return flushCount_; }

    /// All that is flushed between these two is one transaction, so a price is never kept without its goods.
    void beginFrame() { inFrame_ = true; }
    void endFrame();

    /// How many transactions have written something since the store was opened.
    int commitCount() const;
    /// Lets `commits` more transactions reach the disk and no more, as if the process died right after the last of
    /// them: what is written later lives in memory only. For trying what a kill at each point would leave.
    void stopWritingAfter(int commits);
    bool hasStoppedWriting() const;

    bool hasNotice() const;
    /// The next thing that the player must be told. Each is given once.
    std::optional<StoreNotice> takeNotice();

private:
    struct Slot {
        std::string text;
        bool unflushed = false;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Slots = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

    Slots slots_;
    std::vector<Slots::value_type*> unflushed_;
    std::unique_ptr<StoreFile> file_;
    int flushCount_ = 0;
    bool inFrame_ = false;
};

}  // namespace kestrune
