/*
 * Compares a flushed write to KeyValueStore with a bare SQLite commit, and times a single read. In
 * the comparison each iteration gives both sides the same key and value and times them apart, and
 * the ratio of the two sums is the figure to watch. Both keep their files in one temporary folder,
 * and so on the same disk.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "engine/store/key_value_store.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

/// About as many entries as a late profile has.
constexpr int kEntries = 2000;

std::string keyOf(int number) {
    // Numbers wrap around, so 2001 gives the key of 1 again. Past the first 2000 writes the table
    // stops growing and entries are replaced.
    return "REJfU2VydmFudEV4cA" + std::to_string(number % kEntries);
}

/// The least that SQLite can do to keep one value: one prepared statement that commits itself.
class BareTable {
public:
    explicit BareTable(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        sqlite3_exec(database_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(database_, "INSERT OR REPLACE INTO entries VALUES (?, ?)", -1, &put_, nullptr);
    }
    ~BareTable() {
        // The statement goes first, as sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(put_);
        sqlite3_close(database_);
    }

    bool commit(const std::string& key, int value) {
        // SQLITE_STATIC makes no copy of the key, which is enough because the statement has run
        // before this method returns.
        sqlite3_bind_text(put_, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(put_, 2, value);
        sqlite3_step(put_);
        // The reset reports the error of the step before it, so this one result covers both, and
        // it readies the statement for the next call.
        return sqlite3_reset(put_) == SQLITE_OK;
    }

private:
    sqlite3* database_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
};

double microsecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that a busy disk slows both alike. The ratio should stay below 1.5.
void flushedWriteAgainstBareCommit(benchmark::State& state) {
    // Declared first and so destroyed last, after the stores with files in it.
    const TemporaryFolder folder;
    std::optional<KeyValueStore> opened = KeyValueStore::open(folder.path());
    if (!opened) return state.SkipWithError("the store would not open");
    KeyValueStore& store = *opened;
    BareTable bare(folder.path() / "bare.db");
    double flushedTime = 0;
    double bareTime = 0;
    bool committed = true;
    int number = 0;
    for (auto _ : state) {
        const std::string key = keyOf(++number);
        flushedTime += microsecondsOf([&] {
            store.setInt(key, number);
            store.flush();
        });
        // Keeps any failure until the loop is over, where it is reported outside the timings.
        bareTime += microsecondsOf([&] { committed &= bare.commit(key, number); });
    }
    if (!committed || store.takeNotice()) state.SkipWithError("the temporary folder cannot be written");
    state.counters["flushed_us"] = flushedTime / number;
    state.counters["bare_us"] = bareTime / number;
    state.counters["ratio"] = flushedTime / bareTime;
}
BENCHMARK(flushedWriteAgainstBareCommit)->Iterations(50'000)->Unit(benchmark::kMicrosecond);

void storeRead(benchmark::State& state) {
    KeyValueStore store;
    for (int number = 0; number < kEntries; ++number) store.setInt(keyOf(number), number);
    // The stored numbers run from 0 to 1999, so this key, number 1000, is sure to be found.
    const std::string key = keyOf(kEntries / 2);
    for (auto _ : state) benchmark::DoNotOptimize(store.getString(key).data());
}
BENCHMARK(storeRead);

}  // namespace
}  // namespace kestrune
