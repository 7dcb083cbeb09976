/*
 * Keeps a store's entries in one SQLite table: reads them all after an integrity check, builds a
 * new file, or writes changes to an open one. Writing reuses three statements prepared along with
 * the table object, and creating a file goes through the same write. A written key replaces the
 * value it had.
 */
#include "engine/store/entry_table.h"

namespace kestrune {
namespace {

bool isIntact(Database& database) {
    Statement check = database.prepare("PRAGMA integrity_check(1)");
    return check.nextRow() && check.text(0) == "ok";
}

}  // namespace

// The database is declared before the statements, so it exists when they are prepared and goes
// after them.
EntryTable::EntryTable(Database database)
    : database_(std::move(database)),
      begin_(database_.prepare("BEGIN")),
      put_(database_.prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)")),
      commit_(database_.prepare("COMMIT")) {}

std::optional<Entries> EntryTable::read(const std::filesystem::path& file) {
    Database database = Database::openForReading(file);
    if (!isIntact(database)) return std::nullopt;

    Entries entries;
    Statement rows = database.prepare("SELECT key, value FROM entries");
    while (rows.nextRow()) entries.emplace(rows.text(0), rows.text(1));
    // Rows also stop on an error, and half the entries must not pass for all of them.
    if (!rows.finished()) return std::nullopt;
    return entries;
}

bool EntryTable::create(const std::filesystem::path& file, const Entries& entries) {
    std::error_code ignored;
    // A draft left over from an earlier try would make CREATE TABLE fail.
    remove(file, ignored);

    Database database = Database::create(file);
    const bool hasTable = database.execute(
        "PRAGMA journal_mode = OFF;"
        "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    return hasTable && EntryTable(std::move(database)).write(entries);
}

EntryTable EntryTable::openForWriting(const std::filesystem::path& file) {
    Database database = Database::openForWriting(file);
    // With the log, a commit outlives the process without waiting for the disk, and a power cut tears none.
    if (database.execute("PRAGMA journal_mode = WAL")) database.execute("PRAGMA synchronous = NORMAL");
    return EntryTable(std::move(database));
}

bool EntryTable::write(const Entries& entries) {
    if (!begin_.run()) return false;
    for (const auto& [key, value] : entries) {
        if (!put_.run({key, value})) return false;
    }
    return commit_.run();
}

}  // namespace kestrune
