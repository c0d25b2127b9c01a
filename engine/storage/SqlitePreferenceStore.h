#pragma once
// The store on disk: one SQLite file, read into memory at open, written through on every change.
#include "engine/storage/PreferenceStore.h"

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace hf {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;
        // Set when a damaged file was moved aside, or when a memory store stands in for a file
        // that cannot be opened, is read-only, or is held by another program.
        std::string notice;
    };
    // Opens or creates the store. A file that is not a readable store (or not the game's schema)
    // is renamed, never overwritten, and a fresh store is made in its place. A read-only or locked
    // file is left as it is.
    static OpenResult Open(const std::string& path);
    // The default place: $XDG_DATA_HOME/harrowfield, else ~/.local/share/harrowfield.
    static std::string DefaultPath();

    ~SqlitePreferenceStore() override;

    bool Has(std::string_view key) const override;
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    std::map<std::string, PrefValue, std::less<>> All() const override { return cache_; }
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    const std::string& path() const { return path_; }

private:
    using Values = std::map<std::string, PrefValue, std::less<>>;
    struct Load {
        std::string problem;  // empty when the file holds a sound store
        int code = 0;         // SQLite's result code for it
    };
    SqlitePreferenceStore(sqlite3* db, std::string path, sqlite3_stmt* upsert, sqlite3_stmt* remove);
    static Load TryLoad(sqlite3* db, Values& out);
    static Load ReadValues(sqlite3* db, Values& out);
    bool Exec(const char* sql);
    void Report(const char* what);
    // Writes the cached value of `key` to disk, or deletes it there when it is no longer cached.
    bool Write(std::string_view key);
    void Changed(std::string_view key);
    bool WritePending();

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    Values cache_;
    Values snapshot_;
    // Memory is the truth; these keys (or, with pendingAll_, every key) still differ on disk and
    // are written at the next save point.
    std::set<std::string, std::less<>> pending_;
    bool pendingAll_ = false;
    std::set<std::string, std::less<>> written_;  // keys changed in the open transaction
    bool lockFailed_ = false;                     // the open transaction could not take the lock
    bool reported_ = false;
    int depth_ = 0;
};

}  // namespace hf
