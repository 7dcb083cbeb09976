#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrune {

// A thin owner of SQLite's handles. Nothing here throws: whatever is asked of a database that did not open, or of a
// statement that did not compile, simply fails.

class Statement {
public:
    Statement() = default;

    /// Runs a statement that gives no rows, with `parameters` bound in order.
    bool run(std::initializer_list<std::string_view> parameters = {});

    /// Steps to the next row. It is false at the end and on an error, which `finished` tells apart.
    bool nextRow();
    bool finished() const { return finished_; }
    /// A column of the row; it lasts until the next step.
    std::string_view text(int column) const;

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
    bool finished_ = false;
};

class Database {
public:
    /// For a file that exists.
    static Database openForWriting(const std::filesystem::path& file);
    static Database create(const std::filesystem::path& file);
    /// Changes no file and makes none, so it works on a full disk and leaves a damaged file as it is. It takes no
    /// lock: the caller sees to it that nobody writes.
    static Database openForReading(const std::filesystem::path& file);

    bool execute(const char* sql);
    Statement prepare(const char* sql);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    Database(const char* name, int flags);

    std::unique_ptr<sqlite3, Close> handle_;
};

/// The files that SQLite keeps beside a database are named by these endings.
inline constexpr const char* kLogEnding = "-wal";
inline constexpr const char* kLogIndexEnding = "-shm";

inline std::filesystem::path withEnding(std::filesystem::path file, std::string_view ending) {
    return file += ending;
}

}  // namespace kestrune
