#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store/database.h"

namespace kestrune {

using Entries = std::map<std::string, std::string>;

/// The one table of a store's file.
class EntryTable {
public:
    /// Everything in `file`; nothing when it is absent or damaged.
    static std::optional<Entries> read(const std::filesystem::path& file);
    /// Makes `file` anew. A failure leaves half a file, so this is for drafts that are renamed when whole.
    static bool create(const std::filesystem::path& file, const Entries& entries);
    static EntryTable openForWriting(const std::filesystem::path& file);

    /// One transaction. After a failure the table must be closed, which takes back what was begun.
    bool write(const Entries& entries);

private:
    explicit EntryTable(Database database);

    Database database_;
    Statement begin_;
    Statement put_;
    Statement commit_;
};

}  // namespace kestrune
