/*
 * Wraps SQLite connections and statements in owning handles and turns result codes into true or
 * false. A Database opens in one of three ways and prepares statements; a Statement is either run
 * whole, or stepped row by row and read by column. A failed open or prepare leaves an empty
 * handle, and running, stepping or executing on that gives false.
 */
#include "engine/store/database.h"

#include <sqlite3.h>

#include "engine/net/percent_encoding.h"

namespace kestrune {

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool Statement::run(std::initializer_list<std::string_view> parameters) {
    if (!handle_) return false;
    int position = 0;
    bool bound = true;
    for (const std::string_view text : parameters) {
        const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
        // SQLITE_STATIC lets SQLite read the caller's bytes in place, so they must last until the
        // step below is done. Positions count from 1.
        bound &=
            sqlite3_bind_text64(handle_.get(), ++position, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    }
    const bool done = bound && sqlite3_step(handle_.get()) == SQLITE_DONE;
    sqlite3_reset(handle_.get());
    return done;
}

bool Statement::nextRow() {
    const int result = handle_ ? sqlite3_step(handle_.get()) : SQLITE_ERROR;
    finished_ = result == SQLITE_DONE;
    return result == SQLITE_ROW;
}

std::string_view Statement::text(int column) const {
    // The text is asked for before its size, since fetching it may convert the value.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_.get(), column))};
}

void Database::Close::operator()(sqlite3* database) const {
    // This form puts off the real close until the last statement is finalized, so a Statement may
    // outlive its Database.
    sqlite3_close_v2(database);
}

Database::Database(const char* name, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name, &handle, flags, nullptr);
    // SQLite can hand out a handle even when opening fails, and that one must be closed as well.
    handle_.reset(handle);
    if (result != SQLITE_OK) handle_.reset();
}

Database Database::openForWriting(const std::filesystem::path& file) {
    return {file.c_str(), SQLITE_OPEN_READWRITE};
}

Database Database::create(const std::filesystem::path& file) {
    return {file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE};
}

Database Database::openForReading(const std::filesystem::path& file) {
    // An immutable database ignores its log. Where there is one, exclusive mode builds the log's index in memory.
    std::error_code ignored;
    const bool hasLog = exists(withEnding(file, kLogEnding), ignored);
    const std::string uri = "file:" + percentEncode(file.native()) + (hasLog ? "?vfs=unix-none" : "?immutable=1");

    Database database(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // Closing the last connection would otherwise try to copy the log into the database and delete
    // it.
    if (database.handle_) sqlite3_db_config(database.handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.execute("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

bool Database::execute(const char* sql) {
    return handle_ && sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Database::prepare(const char* sql) {
    sqlite3_stmt* handle = nullptr;
    if (handle_) sqlite3_prepare_v2(handle_.get(), sql, -1, &handle, nullptr);
    Statement statement;
    statement.handle_.reset(handle);
    return statement;
}

}  // namespace kestrune
