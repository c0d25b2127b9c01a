/*
 * Puts the in-memory and the SQLite preference stores through the same script and expects the same
 * contents from both. The script writes plain values, commits one transaction and breaks off
 * another with an exception. The SQLite store is then closed and reopened to show that the file
 * holds the same state. A second test opens a file that is no database and expects it to be set
 * aside and a fresh store to work in its place.
 */
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace hf;
namespace fs = std::filesystem;

namespace {
// The process id keeps parallel runs apart, and clearing first removes what an earlier run with
// the same id left behind.
fs::path TempDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("hf-store-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Exercise(PreferenceStore& s) {
    s.SetInt("money", 2000);
    s.SetFloat("PlayerPosX", 1.5f);
    s.SetString("slot0", "hay_2");
    {
        // Leaving the block normally commits, so money becomes 10 and slot0 is gone.
        StoreTransaction t(s);
        s.SetInt("money", 10);
        s.Delete("slot0");
    }
    try {
        // The exception destroys this transaction while the stack unwinds, which undoes both
        // writes: money goes back to 10, not to 2000, and half never appears.
        StoreTransaction t(s);
        s.SetInt("money", -1);
        s.SetString("half", "written");
        throw std::runtime_error("fault mid-save");
    } catch (const std::runtime_error&) {
    }
}

void ExpectExercised(const PreferenceStore& s) {
    EXPECT_EQ(s.GetInt("money"), 10) << "the committed transaction stays, the failed one is undone";
    EXPECT_FALSE(s.Has("half"));
    EXPECT_FALSE(s.Has("slot0"));
    EXPECT_FLOAT_EQ(s.GetFloat("PlayerPosX"), 1.5f);
    EXPECT_EQ(s.GetInt("PlayerPosX", 7), 7) << "a float read as an integer reads as the default";
}
}  // namespace

TEST(PreferenceStore, MemoryAndSqliteAgreeOnKindsAndTransactions) {
    MemoryPreferenceStore memory;
    Exercise(memory);
    ExpectExercised(memory);

    const auto dir = TempDir("agree");
    const std::string path = (dir / "prefs.sqlite3").string();
    {
        // The block ends before the file is opened again, so the second check reads what was saved
        // and not what the first store still held.
        auto opened = SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.notice.empty()) << opened.notice;
        Exercise(*opened.store);
        ExpectExercised(*opened.store);
        opened.store->Flush();
    }
    auto reopened = SqlitePreferenceStore::Open(path);
    ExpectExercised(*reopened.store);
    // Just money and PlayerPosX are left, so no trace of the deleted or undone keys came back from
    // the file.
    EXPECT_EQ(reopened.store->All().size(), 2u);
    reopened.store->DeleteAll();
    EXPECT_TRUE(reopened.store->All().empty());
    fs::remove_all(dir);
}

TEST(PreferenceStore, DamagedFileIsMovedAsideNeverOverwritten) {
    const auto dir = TempDir("damaged");
    const auto path = dir / "prefs.sqlite3";
    {
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not a database, just the bytes of a broken save file..................";
    }
    auto opened = SqlitePreferenceStore::Open(path.string());
    EXPECT_NE(opened.notice.find("moved to"), std::string::npos) << opened.notice;
    ASSERT_TRUE(fs::exists(path.string() + ".damaged-1"));
    std::ifstream kept(path.string() + ".damaged-1");
    std::string first;
    // Reads up to the first space, enough to tell the old content from a new database.
    kept >> first;
    EXPECT_EQ(first, "this") << "the damaged bytes are kept as they were";
    EXPECT_TRUE(opened.store->All().empty()) << "a new game starts";
    opened.store->SetInt("money", 5);
    EXPECT_EQ(opened.store->GetInt("money"), 5);
    fs::remove_all(dir);
}
