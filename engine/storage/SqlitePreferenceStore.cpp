/*
 * Keeps preferences in an SQLite table with a full copy in cache_, which answers the reads. Open
 * checks the file and loads it; a damaged one is moved aside, and one that is busy or read-only
 * gives way to a store in memory. A change goes to cache_ first and then to the table, and Write
 * takes the value from cache_. Keys that could not be written wait in pending_, or the whole table
 * in pendingAll_, until the next outermost BeginTransaction. That call also takes the write lock
 * and the snapshot that RollbackTransaction restores.
 */
#include "engine/storage/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/core/UserDirectories.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace hf {
namespace fs = std::filesystem;

namespace {
// One row per key; kind tells which of the three value columns counts, and Write leaves the other
// two null.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ival INTEGER, fval REAL, sval TEXT)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, fval=?4, sval=?5";
// These numbers are stored in the file, so changing them would misread existing saves.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// Renames the database to the first free name, so earlier damaged copies survive: with .damaged-1
// present it becomes .damaged-2. An empty result means it was not moved, and Open then falls back
// to memory.
std::string MoveAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string target = path + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return {};
        // The side files go along under the matching name. Left behind, an old log would sit
        // beside the new database that takes over this path.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::error_code ignore;
            if (fs::exists(path + suffix, ignore)) fs::rename(path + suffix, target + suffix, ignore);
        }
        return target;
    }
    return {};
}
}  // namespace

// Without a user data folder the name is relative, so the file lands in the working directory.
std::string SqlitePreferenceStore::DefaultPath() {
    const auto dir = UserDirectories::Of(UserDirectories::Kind::Data);
    return dir.empty() ? "prefs.sqlite3" : (dir / "prefs.sqlite3").string();
}

namespace {
bool IsBusy(int rc) {
    // The low byte is the primary code and the higher bits refine it: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// The one table, its five columns, the key unique, and nothing that can veto or redirect a write.
std::string CheckSchema(sqlite3* db) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &q, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    // Builds one text from the names in table order, with a star after a primary key column, so a
    // missing, extra or reordered column fails the single comparison below. CREATE TABLE IF NOT
    // EXISTS accepts a prefs table of another shape, which is why this check is needed.
    std::string columns;
    while (sqlite3_step(q) == SQLITE_ROW) {
        columns += reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        columns += sqlite3_column_int(q, 1) ? "* " : " ";
    }
    sqlite3_finalize(q);
    if (columns != "key* kind ival fval sval ") return "the prefs table is not the game's (columns: " + columns + ")";
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')", -1, &q, nullptr) !=
        SQLITE_OK)
        return sqlite3_errmsg(db);
    // A count that cannot be read becomes -1 and is refused as well.
    const int extra = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
    sqlite3_finalize(q);
    if (extra != 0) return "the file holds triggers or views the game never writes";
    return {};
}
}  // namespace

// Fills out from the table and returns an empty problem on success. After a failure out may hold
// part of the rows, so the caller must drop it. Single unfit values are no failure: they are
// counted and reported in one warning.
SqlitePreferenceStore::Load SqlitePreferenceStore::ReadValues(sqlite3* db, Values& out) {
    sqlite3_stmt* read = nullptr;
    if (int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &read, nullptr); rc != SQLITE_OK)
        return {sqlite3_errmsg(db), rc};
    int rc;
    int refused = 0;
    std::string example;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        if (!key) continue;
        // A value of the wrong type or beyond its kind is left out, so its owner reads its default
        // instead of a silent 0, a cut-off integer or an infinite float.
        bool ok = true;
        switch (sqlite3_column_int(read, 1)) {
            case kInt: {
                const sqlite3_int64 v = sqlite3_column_int64(read, 2);
                // An ival of 3000000000 is above INT32_MAX, 2147483647, and is left out.
                ok = sqlite3_column_type(read, 2) == SQLITE_INTEGER && v >= INT32_MIN && v <= INT32_MAX;
                if (ok) out[key] = static_cast<std::int32_t>(v);
                break;
            }
            case kFloat: {
                const double v = sqlite3_column_double(read, 3);
                const int type = sqlite3_column_type(read, 3);
                // A whole number is accepted too. A value such as 1e39 is finite as a double but
                // beyond the largest float, about 3.4e38.
                ok = (type == SQLITE_FLOAT || type == SQLITE_INTEGER) && std::isfinite(v) &&
                     std::fabs(v) <= std::numeric_limits<float>::max();
                if (ok) out[key] = static_cast<float>(v);
                break;
            }
            case kText: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, 4));
                // A null sval reads as an empty text and is not counted as refused.
                out[key] = std::string(text ? text : "");
                break;
            }
            default: ok = false;
        }
        if (!ok && refused++ == 0) example = key;
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return {sqlite3_errmsg(db), rc};
    if (refused > 0)
        Log::Warning("preference store: " + std::to_string(refused) + " saved value(s) of the wrong type or out of range " +
                     "were left out (the first: " + example + ")");
    return {};
}

// Prepares, checks and reads the database, in that order: the table must exist before its columns
// are checked, and values are taken just from a file that passed. The returned code steers Open:
// read-only and busy files stay where they are, while other failures may get the file moved aside.
SqlitePreferenceStore::Load SqlitePreferenceStore::TryLoad(sqlite3* db, Values& out) {
    char* err = nullptr;
    for (const char* sql : {"PRAGMA journal_mode=WAL", kSchema}) {
        if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err); rc != SQLITE_OK) {
            std::string why = err ? err : sqlite3_errmsg(db);
            sqlite3_free(err);
            return {why, rc};
        }
    }
    sqlite3_stmt* check = nullptr;
    if (int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr); rc != SQLITE_OK)
        return {sqlite3_errmsg(db), rc};
    std::string verdict;
    const int rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    // A lock says nothing about damage, so it keeps its own code instead of becoming
    // SQLITE_CORRUPT below.
    if (IsBusy(rc)) return {sqlite3_errmsg(db), rc};
    if (verdict != "ok") return {verdict.empty() ? std::string(sqlite3_errmsg(db)) : verdict, SQLITE_CORRUPT};
    if (std::string why = CheckSchema(db); !why.empty()) return {why, SQLITE_CORRUPT};
    return ReadValues(db, out);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    OpenResult result;
    // Builds the fallback store from the given values and moves result out, so a call to it must
    // be the last use of result.
    auto inMemory = [&](const std::string& why, const Values& values) {
        auto memory = std::make_unique<MemoryPreferenceStore>();
        for (const auto& [k, v] : values) memory->Set(k, v);
        result.store = std::move(memory);
        result.notice = "The saved game at " + path + " " + why + "; it is left untouched and this run keeps its progress in memory only.";
        return std::move(result);
    };
    // The second pass is for the fresh file made after a damaged one was moved away. It cannot
    // move a file again, so the loop ends there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        Load load;
        Values values;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // A failed open can still give a handle, which holds the message and must be closed;
            // the shared close below does that and accepts null.
            load = {db ? sqlite3_errmsg(db) : "cannot open", db ? sqlite3_errcode(db) : SQLITE_CANTOPEN};
        } else {
            // Lock waits last up to 2000 ms before they count as busy. The setting stays with the
            // connection, so a later BeginTransaction can hold up its caller that long.
            sqlite3_busy_timeout(db, 2000);
            load = TryLoad(db, values);
        }
        if (load.problem.empty()) {
            // A file the game may read but not write would fail every save: tell it now.
            int rc = sqlite3_db_readonly(db, "main") == 1 ? SQLITE_READONLY
                                                           : sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            // The transaction was just a test of the write lock, which must be let go before the
            // store is used.
            if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            std::string problem = rc == SQLITE_OK ? "" : rc == SQLITE_READONLY ? "the file is read-only" : sqlite3_errmsg(db);
            if (rc == SQLITE_OK) {
                sqlite3_stmt* upsert = nullptr;
                sqlite3_stmt* remove = nullptr;
                if (sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK) {
                    // From here the store owns the connection and both statements, and its
                    // destructor releases them.
                    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, path, upsert, remove));
                    store->cache_ = std::move(values);
                    result.store = std::move(store);
                    return result;
                }
                load = {sqlite3_errmsg(db), SQLITE_CORRUPT};
                // If the first prepare failed, the second did not run and remove is still null,
                // which finalize accepts.
                sqlite3_finalize(upsert);
                sqlite3_finalize(remove);
            } else {
                sqlite3_close(db);
                return inMemory(IsBusy(rc) ? "is in use by another program" : "cannot be written (" + problem + ")", values);
            }
        }
        if ((load.code & 0xff) == SQLITE_READONLY) {
            // What a read-only file holds can still be played; only its saving stops.
            Values readable;
            // Reads the table directly, without the journal and schema statements of TryLoad that
            // may need to write. A partial read is dropped, so the player gets the complete values
            // or none.
            if (!ReadValues(db, readable).problem.empty()) readable.clear();
            sqlite3_close(db);
            return inMemory("cannot be written (" + load.problem + ")", readable);
        }
        sqlite3_close(db);
        // A store another program holds is not a damaged one: it stays where it is.
        if (IsBusy(load.code)) return inMemory("is in use by another program (" + load.problem + ")", {});
        if (attempt == 0 && fs::exists(path, ec)) {
            const std::string moved = MoveAside(path);
            if (!moved.empty()) {
                result.notice = "The saved game at " + path + " could not be read (" + load.problem + "); it was moved to " +
                                moved + " and a new game starts.";
                continue;
            }
        }
        return inMemory("could not be opened (" + load.problem + ")", {});
    }
    result.store = std::make_unique<MemoryPreferenceStore>();
    return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string path, sqlite3_stmt* upsert, sqlite3_stmt* remove)
    : db_(db), path_(std::move(path)), upsert_(upsert), remove_(remove) {
    // In WAL mode NORMAL does not sync at each commit, which keeps saves quick; the checkpoint in
    // Flush brings the data to disk.
    Exec("PRAGMA synchronous=NORMAL");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (depth_ > 0) {
        // Treats an open transaction as the outermost one, whatever its nesting, so the commit
        // below really ends it.
        depth_ = 1;
        CommitTransaction();
    }
    // One last try for keys that are still waiting, since the cache that holds their values is
    // about to go.
    if (!pending_.empty() || pendingAll_) {
        BeginTransaction();
        CommitTransaction();
    }
    // Statements go before the connection, because sqlite3_close refuses while one is still open.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

void SqlitePreferenceStore::Report(const char* what) {
    // One line per failing save point, not one per key.
    if (reported_) return;
    reported_ = true;
    Log::Error(std::string("preference store: ") + what + " failed: " + sqlite3_errmsg(db_));
}

bool SqlitePreferenceStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Report(sql);
    return false;
}

// Brings the row for key in line with cache_: a key present there is inserted or updated, an
// absent one is deleted. Sets, deletes and retries can thus share it, and a retry writes the
// current value, not the one that failed.
bool SqlitePreferenceStore::Write(std::string_view key) {
    auto it = cache_.find(key);
    sqlite3_stmt* stmt = it == cache_.end() ? remove_ : upsert_;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it != cache_.end()) {
        // Bindings outlive a reset, so without these nulls a text from the previous key could be
        // stored beside this key's integer. An integer 7 ends as kind 0, ival 7 and two nulls. The
        // delete statement has just ?1, hence the test above.
        sqlite3_bind_null(stmt, 3);
        sqlite3_bind_null(stmt, 4);
        sqlite3_bind_null(stmt, 5);
        const PrefValue& value = it->second;
        if (auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(stmt, 2, kInt);
            sqlite3_bind_int(stmt, 3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(stmt, 2, kFloat);
            sqlite3_bind_double(stmt, 4, *f);
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_int(stmt, 2, kText);
            sqlite3_bind_text(stmt, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    // Ends the statement at once, so it does not stay active when the transaction commits.
    sqlite3_reset(stmt);
    if (!ok) Report(it == cache_.end() ? "delete" : "write");
    return ok;
}

// Must follow the change to cache_, from which Write takes the value. Outside a transaction the
// write commits by itself, and if it fails the key waits for the next save point.
void SqlitePreferenceStore::Changed(std::string_view key) {
    if (depth_ > 0) written_.emplace(key);
    if (lockFailed_ || !Write(key)) pending_.emplace(key);
}

bool SqlitePreferenceStore::WritePending() {
    // Emptying the table and writing the whole cache also covers the keys in pending_, so they
    // need no pass of their own.
    if (pendingAll_) {
        if (!Exec("DELETE FROM prefs")) return false;
        for (const auto& [k, v] : cache_)
            if (!Write(k)) return false;
        return true;
    }
    for (const auto& k : pending_)
        if (!Write(k)) return false;
    return true;
}

bool SqlitePreferenceStore::Has(std::string_view key) const { return cache_.find(key) != cache_.end(); }

std::optional<PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = cache_.find(key);
    if (it == cache_.end()) cache_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
    Changed(key);
}

void SqlitePreferenceStore::Delete(std::string_view key) {
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    // Runs even when the cache lacks the key: the table may still hold a row whose value
    // ReadValues left out.
    Changed(key);
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.clear();
    pending_.clear();
    // With the lock missing or the statement failing, the flag makes the next save point empty the
    // table and refill it from cache_.
    if (lockFailed_ || !Exec("DELETE FROM prefs")) pendingAll_ = true;
}

void SqlitePreferenceStore::Flush() {
    // A checkpoint cannot run inside the open transaction, whose writes are not committed yet.
    if (depth_ > 0) return;
    if (!pending_.empty() || pendingAll_) {
        // An empty transaction is enough to retry, because BeginTransaction writes what is
        // pending.
        BeginTransaction();
        CommitTransaction();
    }
    Exec("PRAGMA wal_checkpoint(FULL)");
}

void SqlitePreferenceStore::BeginTransaction() {
    // Nested calls just count. The snapshot belongs to the outermost call, so a rollback undoes
    // the inner levels too.
    if (depth_++ > 0) return;
    snapshot_ = cache_;
    written_.clear();
    reported_ = false;
    // Without the lock the save's keys would land one by one: none is written, and all wait,
    // in memory, for the next save point.
    lockFailed_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK;
    if (lockFailed_) {
        Log::Warning("preference store: the saved game at " + path_ + " is locked by another program (" +
                     sqlite3_errmsg(db_) + "); this save is kept in memory and written at the next save");
        reported_ = true;
        return;
    }
    if (!WritePending()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The SQL transaction is gone, so go on as if the lock had failed: changes are queued and
        // CommitTransaction runs no COMMIT.
        lockFailed_ = true;
    }
}

void SqlitePreferenceStore::CommitTransaction() {
    // With depth_ at 2 the first call leaves 1 and returns, and the second reaches 0 and commits.
    // A call at depth 0, such as an outer commit after an inner rollback, does nothing.
    if (depth_ == 0 || --depth_ > 0) return;
    if (lockFailed_) {
        // No SQL transaction is open here, so the keys of this save just join the queue.
        lockFailed_ = false;
        pending_.insert(written_.begin(), written_.end());
    } else if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        pending_.clear();
        pendingAll_ = false;
    } else {
        // Memory keeps the save: it is what the player sees. The disk gets it at the next save.
        Report("commit");
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        pending_.insert(written_.begin(), written_.end());
    }
    written_.clear();
    snapshot_.clear();
}

void SqlitePreferenceStore::RollbackTransaction() {
    if (depth_ == 0) return;
    // Ends the nested levels at once, since the snapshot predates them.
    depth_ = 0;
    // After a failed lock there is no SQL transaction to undo, just the cache.
    if (!lockFailed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    lockFailed_ = false;
    // Keys still in pending_ may stay there: they carry no values, so a later write takes the
    // restored ones from cache_.
    cache_ = std::move(snapshot_);
    snapshot_.clear();
    written_.clear();
}

}  // namespace hf
