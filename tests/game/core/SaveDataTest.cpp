/*
 * Checks what SaveData returns and writes for absent keys and unusual values, on an in-memory
 * store that Use makes current.
 */
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/core/SaveData.h"

#include <gtest/gtest.h>

TEST(SaveData, AbsentKeysAndOddValues) {
    hf::MemoryPreferenceStore store;
    SaveData::Use(store);
    store.SetInt("two", 2);
    SaveData::RemoveInt("r", 5);   // absent reads as 0
    SaveData::AddInt("a", 5, 10);  // absent reads as the default
    SaveData::AddInt("b", 3);
    struct {
        const char* key;
        int want;
    } ints[] = {{"r", -5}, {"a", 15}, {"b", 3}, {"missing", 0}};
    for (auto [key, want] : ints) EXPECT_EQ(SaveData::GetInt(key), want) << key;
    EXPECT_FALSE(SaveData::GetBool("two")) << "only 1 is true";
    SaveData::SetBool("yes", true);
    EXPECT_TRUE(SaveData::GetBool("yes"));
    int value = 9;
    EXPECT_FALSE(SaveData::TryGet("missing", value));
    // A failed TryGet still overwrites its output, here from 9 to 0, so a caller cannot keep a
    // default in that variable.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(SaveData::GetString("missing"), "");
    EXPECT_FLOAT_EQ(SaveData::GetFloat("missing", 1.f), 1.f);
}
