#pragma once
// The store on disk: one SQLite file, read into memory at open, written through on every change.
#include "engine/storage/PreferenceStore.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace hf {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;
        // Set when a damaged file was moved aside (or could not be, and a memory store stands in).
        std::string notice;
    };
    // Opens or creates the store. A file that is not a readable store is renamed (never
    // overwritten) and a fresh store is made in its place.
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
    SqlitePreferenceStore(sqlite3* db, std::string path);
    // Empty when the file holds a sound store.
    static std::string TryLoad(sqlite3* db, std::map<std::string, PrefValue, std::less<>>& out);
    void Exec(const char* sql);
    void Report(const char* what) const;

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::map<std::string, PrefValue, std::less<>> cache_;
    std::map<std::string, PrefValue, std::less<>> snapshot_;
    int depth_ = 0;
};

}  // namespace hf
