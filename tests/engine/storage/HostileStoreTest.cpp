// Stores the game did not write the way it writes them: another program's schema, one that vetoes
// writes, values of the wrong type, a file another program holds.
#include "engine/core/Log.h"
#include "engine/storage/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace hf;
namespace fs = std::filesystem;

namespace {
// The process id keeps parallel runs apart, and anything left by an earlier run is cleared. The
// folder exists on return but the database doesn't, so whoever opens the path first creates it.
// Each test removes the parent folder at its end.
fs::path Fresh(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("hf-hostile-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir / "prefs.sqlite3";
}

// A second program's connection to the same file.
struct Other {
    sqlite3* db = nullptr;
    explicit Other(const fs::path& path) { sqlite3_open(path.c_str(), &db); }
    ~Other() { sqlite3_close(db); }
    // A failed ASSERT leaves this function but not the test that called it, which carries on with
    // the failure recorded.
    void Exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
};

constexpr const char* kGameSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)";

// Reads through a connection of its own, so it sees what has been committed to the file and not
// what a store holds in memory. Without the row or the table it gives -1: a failed prepare leaves
// the statement null, and stepping that yields no row.
int DiskMoney(const fs::path& path) {
    Other o(path);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(o.db, "SELECT ival FROM prefs WHERE key = 'money'", -1, &q, nullptr);
    const int money = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
    sqlite3_finalize(q);
    return money;
}
}  // namespace

TEST(HostileStore, AForeignSchemaIsDamagedAndMovedAsideNotWrittenInto) {
    const std::vector<std::string> schemas = {
        "CREATE TABLE prefs (key TEXT, kind INTEGER, ival INTEGER, fval REAL, sval TEXT)",  // no unique key
        "CREATE TABLE t (key TEXT, kind INTEGER, ival INTEGER, fval REAL, sval TEXT);"
        "CREATE VIEW prefs AS SELECT * FROM t",
        std::string(kGameSchema) + ";CREATE TRIGGER veto BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
        std::string(kGameSchema) + ";CREATE TABLE unrelated (x)",  // extra tables are harmless
    };
    for (std::size_t i = 0; i < schemas.size(); ++i) {
        const auto path = Fresh("schema" + std::to_string(i));
        {
            // The scope closes this connection before the store opens the file.
            Other o(path);
            o.Exec(schemas[i]);
        }
        auto opened = SqlitePreferenceStore::Open(path.string());
        // The last schema has the proper table with an unrelated one beside it, so its file must
        // stay in place. The other three must be moved to the .damaged-1 name.
        const bool harmless = i == 3;
        EXPECT_EQ(fs::exists(path.string() + ".damaged-1"), !harmless) << schemas[i] << "\n" << opened.notice;
        opened.store->SetInt("money", 7);
        opened.store->Flush();
        // Closes the store first, so that the 7 is read from the file after everything has been
        // written.
        opened.store.reset();
        EXPECT_EQ(DiskMoney(path), 7) << "the save lands, in a fresh store where the file was foreign: " << schemas[i];
        fs::remove_all(path.parent_path());
    }
}

TEST(HostileStore, StoredValuesOfTheWrongTypeOrRangeAreLeftOutNotReadAsZero) {
    const auto path = Fresh("values");
    {
        Other o(path);
        o.Exec(kGameSchema);
        // Three rows are good: money, posY and name. The integer column keeps 'twelve' as text
        // because SQLite can't convert it, 1099511627776 is 2^40 and overflows a 32-bit int, 1e300
        // is beyond a float, and 9 is a kind the store doesn't take.
        o.Exec("INSERT INTO prefs VALUES ('money', 0, 250, NULL, NULL), ('night', 0, 'twelve', NULL, NULL), "
               "('big', 0, 1099511627776, NULL, NULL), ('posX', 1, NULL, 1e300, NULL), ('posY', 1, NULL, 2.5, NULL), "
               "('odd', 9, 1, NULL, NULL), ('name', 2, NULL, NULL, 'Ann')");
    }
    std::vector<std::string> warnings;
    struct Sink : LogSink {
        std::vector<std::string>& lines;
        explicit Sink(std::vector<std::string>& l) : lines(l) {}
        void Write(LogLevel level, std::string_view text) override {
            if (level == LogLevel::Warning) lines.emplace_back(text);
        }
    } sink(warnings);
    // Attached just for the opening, where stored values are read. The log holds a plain pointer
    // to this local object, so it must be removed before the test returns.
    Log::AddSink(&sink);
    auto opened = SqlitePreferenceStore::Open(path.string());
    Log::RemoveSink(&sink);
    // Bad values alone don't make the file damaged: there is no notice, just the warning.
    EXPECT_TRUE(opened.notice.empty()) << opened.notice;
    const auto& s = *opened.store;
    EXPECT_EQ(s.GetInt("money"), 250);
    EXPECT_FLOAT_EQ(s.GetFloat("posY"), 2.5f);
    EXPECT_EQ(s.GetString("name"), "Ann");
    for (const char* refused : {"night", "big", "posX", "odd"}) EXPECT_FALSE(s.Has(refused)) << refused;
    ASSERT_EQ(warnings.size(), 1u) << "one line for all the refused values";
    EXPECT_NE(warnings[0].find("4 saved value"), std::string::npos) << warnings[0];
    fs::remove_all(path.parent_path());
}

TEST(HostileStore, AStoreHeldByAnotherProgramAtStartIsKeptNotCalledDamaged) {
    const auto path = Fresh("held");
    {
        auto opened = SqlitePreferenceStore::Open(path.string());
        opened.store->SetInt("money", 40);
        opened.store->Flush();
    }
    Other o(path);
    // The transaction stays open while the store is opened below, so the file is held the whole
    // time.
    o.Exec("BEGIN EXCLUSIVE");
    auto opened = SqlitePreferenceStore::Open(path.string());
    EXPECT_NE(opened.notice.find("in use by another program"), std::string::npos) << opened.notice;
    EXPECT_NE(opened.notice.find("memory only"), std::string::npos) << opened.notice;
    EXPECT_FALSE(fs::exists(path.string() + ".damaged-1"));
    // Goes to the memory-only store. After the rollback frees the file, the disk must still say
    // 40.
    opened.store->SetInt("money", 1);
    o.Exec("ROLLBACK");
    EXPECT_EQ(DiskMoney(path), 40) << "the held store is left as it was";
    fs::remove_all(path.parent_path());
}

TEST(HostileStore, ASaveThatCannotTakeTheLockWritesNothingAndLandsWholeAtTheNextSave) {
    const auto path = Fresh("lock");
    auto opened = SqlitePreferenceStore::Open(path.string());
    auto& store = *opened.store;
    store.SetInt("money", 10);
    store.SetInt("night", 1);
    {
        Other o(path);
        // Takes the write lock and keeps it, so the store can read the file but can't save to it.
        o.Exec("BEGIN IMMEDIATE");
        {
            // The save is made as the transaction object leaves its scope, which is why it has a
            // block of its own inside the one that holds the lock.
            StoreTransaction save(store);
            store.SetInt("money", 20);
            store.SetInt("night", 2);
        }
        EXPECT_EQ(store.GetInt("money"), 20) << "memory keeps the save the player made";
        EXPECT_EQ(store.GetInt("night"), 2);
        o.Exec("ROLLBACK");
    }
    // The 10 was on disk already, with no Flush call, since a set outside a transaction is written
    // by itself.
    EXPECT_EQ(DiskMoney(path), 10) << "none of the save's keys landed on its own";
    {
        StoreTransaction next(store);
        // A different key on purpose: money and night aren't set again, so finding 20 on disk
        // proves that the failed save was kept waiting.
        store.SetInt("score", 3);
    }
    EXPECT_EQ(DiskMoney(path), 20) << "the next save point writes what waited";
    // Reopening makes the last checks read the file and not the first store's memory.
    opened.store.reset();
    auto reopened = SqlitePreferenceStore::Open(path.string());
    EXPECT_EQ(reopened.store->GetInt("night"), 2);
    EXPECT_EQ(reopened.store->GetInt("score"), 3);
    fs::remove_all(path.parent_path());
}

TEST(HostileStore, AReadOnlyStoreIsPlayedFromMemoryWithANotice) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files: run the tests as a user to check this";
    const auto path = Fresh("readonly");
    {
        auto opened = SqlitePreferenceStore::Open(path.string());
        opened.store->SetInt("money", 40);
        opened.store->Flush();
    }
    // Takes away write permission from the owner too, once the first store has closed and left 40
    // in the file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto opened = SqlitePreferenceStore::Open(path.string());
    EXPECT_NE(opened.notice.find("memory only"), std::string::npos) << opened.notice;
    EXPECT_EQ(opened.store->GetInt("money"), 40) << "what the file holds is still played";
    EXPECT_FALSE(fs::exists(path.string() + ".damaged-1"));
    fs::permissions(path, fs::perms::owner_all);
    fs::remove_all(path.parent_path());
}
