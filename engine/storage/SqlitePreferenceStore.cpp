/*
 * Keeps preferences in an SQLite table with a full copy in memory: reads use the copy alone, and
 * writes go to the database first, then to the copy. Open loads and checks the file; if it cannot
 * be used, Open tries to move it aside and start a new one, and falls back to a memory store when
 * that fails. Nested transactions share one database transaction counted by depth_, and a snapshot
 * lets the copy follow a rollback.
 */
#include "engine/storage/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/core/UserDirectories.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace hf {
namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ival INTEGER, fval REAL, sval TEXT)";
// Stored in the kind column, so changing a number would misread existing files.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// Takes the first free name, so earlier damaged files are kept: with .damaged-1 present, the next
// is .damaged-2. An empty result means that nothing was moved.
std::string MoveAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string target = path + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return {};
        // SQLite finds these side files by the database's name, so left behind they could be taken
        // for part of the new file at the old path.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::error_code ignore;
            if (fs::exists(path + suffix, ignore)) fs::rename(path + suffix, target + suffix, ignore);
        }
        return target;
    }
    return {};
}
}  // namespace

std::string SqlitePreferenceStore::DefaultPath() {
    const auto dir = UserDirectories::Of(UserDirectories::Kind::Data);
    return dir.empty() ? "prefs.sqlite3" : (dir / "prefs.sqlite3").string();
}

// Returns an empty text on success, else the reason. After a failure out may be partly filled, so
// Open gives each attempt a new map.
std::string SqlitePreferenceStore::TryLoad(sqlite3* db, std::map<std::string, PrefValue, std::less<>>& out) {
    char* err = nullptr;
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &err) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string why = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        return why;
    }
    // A damaged file can still open, so its structure is checked before the rows are read; a sound
    // one yields "ok".
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string verdict;
    if (sqlite3_step(check) == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (verdict != "ok") return verdict.empty() ? std::string(sqlite3_errmsg(db)) : verdict;

    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &read, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    int rc;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        if (!key) continue;
        switch (sqlite3_column_int(read, 1)) {
            case kInt: out[key] = static_cast<std::int32_t>(sqlite3_column_int(read, 2)); break;
            case kFloat: out[key] = static_cast<float>(sqlite3_column_double(read, 3)); break;
            // Takes kText and any unlisted kind; a null text becomes an empty one.
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, 4));
                out[key] = std::string(text ? text : "");
            }
        }
    }
    sqlite3_finalize(read);
    // The loop also stops on an error; only SQLITE_DONE means the rows were read to the end.
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
    return {};
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    OpenResult result;
    // The second round is reached only after the bad file was moved aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        std::string problem;
        std::map<std::string, PrefValue, std::less<>> values;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            problem = db ? sqlite3_errmsg(db) : "cannot open";
        } else {
            sqlite3_busy_timeout(db, 2000);
            problem = TryLoad(db, values);
        }
        if (problem.empty()) {
            std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, path));
            for (auto& [k, v] : values) store->cache_.emplace(k, std::move(v));
            result.store = std::move(store);
            return result;
        }
        // A failed open can still leave a handle to release, and closing a null one does nothing.
        // It comes before the move so that the file is not renamed while open here.
        sqlite3_close(db);
        if (attempt == 0 && fs::exists(path, ec)) {
            const std::string moved = MoveAside(path);
            if (!moved.empty()) {
                result.notice = "The saved game at " + path + " could not be read (" + problem + "); it was moved to " +
                                moved + " and a new game starts.";
                continue;
            }
        }
        result.notice = "The saved game at " + path + " could not be opened (" + problem +
                        "); it is left untouched and this run keeps its progress in memory only.";
        break;
    }
    result.store = std::make_unique<MemoryPreferenceStore>();
    return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
    // In WAL mode this syncs at checkpoints rather than at each commit, so a power loss can drop
    // recent commits without damaging the file.
    Exec("PRAGMA synchronous=NORMAL");
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                       "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, fval=?4, sval=?5",
                       -1, &upsert_, nullptr);
    sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Closing with a transaction open would roll it back.
    if (depth_ > 0) Exec("COMMIT");
    // sqlite3_close refuses to close while prepared statements remain.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

void SqlitePreferenceStore::Report(const char* what) const {
    Log::Error(std::string("preference store: ") + what + " failed: " + sqlite3_errmsg(db_));
}

void SqlitePreferenceStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Report(sql);
}

bool SqlitePreferenceStore::Has(std::string_view key) const { return cache_.find(key) != cache_.end(); }

std::optional<PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::Set(std::string_view key, PrefValue value) {
    // A statement that has been stepped must be reset before it takes new bindings.
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Bindings survive a reset, so without this an integer written after a text would carry the
    // old text along in sval.
    sqlite3_bind_null(upsert_, 3);
    sqlite3_bind_null(upsert_, 4);
    sqlite3_bind_null(upsert_, 5);
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 2, kInt);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kFloat);
        sqlite3_bind_double(upsert_, 4, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kText);
        sqlite3_bind_text(upsert_, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    // A failed write is logged, and the cache still takes the value for the rest of the run.
    if (sqlite3_step(upsert_) != SQLITE_DONE) Report("write");
    auto it = cache_.find(key);
    if (it == cache_.end()) cache_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

void SqlitePreferenceStore::Delete(std::string_view key) {
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(remove_) != SQLITE_DONE) Report("delete");
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
}

void SqlitePreferenceStore::DeleteAll() {
    Exec("DELETE FROM prefs");
    cache_.clear();
}

void SqlitePreferenceStore::Flush() {
    // SQLite cannot checkpoint inside an open write transaction.
    if (depth_ > 0) return;
    Exec("PRAGMA wal_checkpoint(FULL)");
}

void SqlitePreferenceStore::BeginTransaction() {
    if (depth_++ > 0) return;
    snapshot_ = cache_;
    // IMMEDIATE takes the write lock here instead of at the first write.
    Exec("BEGIN IMMEDIATE");
}

void SqlitePreferenceStore::CommitTransaction() {
    // Two Begins need two Commits: depth_ goes 2, 1, 0 and only the last reaches the database. A
    // Commit at depth 0, as after a rollback, does nothing.
    if (depth_ == 0 || --depth_ > 0) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Report("commit");
        Exec("ROLLBACK");
        // The database dropped the changes, so the cache returns to its state at the outermost
        // Begin.
        cache_ = std::move(snapshot_);
    }
    snapshot_.clear();
}

void SqlitePreferenceStore::RollbackTransaction() {
    if (depth_ == 0) return;
    // Leaves all nested levels at once, whichever one asked for the rollback.
    depth_ = 0;
    Exec("ROLLBACK");
    cache_ = std::move(snapshot_);
    snapshot_.clear();
}

}  // namespace hf
