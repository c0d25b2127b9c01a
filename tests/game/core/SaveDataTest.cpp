/*
 * Pins how saved values are read when a key is absent, holds an unusual number or sits at the edge
 * of its range. Each test hands SaveData its own memory store and writes some keys to it directly,
 * so that values SaveData would not write itself can be read back through it.
 */
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/core/SaveData.h"

#include <gtest/gtest.h>

#include <limits>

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
    // A failed TryGet still writes to its output: the 9 becomes 0.
    EXPECT_FALSE(SaveData::TryGet("missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(SaveData::GetString("missing"), "");
    EXPECT_FLOAT_EQ(SaveData::GetFloat("missing", 1.f), 1.f);
}

TEST(SaveData, CountsStopAtTheirBoundsInsteadOfOverflowing) {
    hf::MemoryPreferenceStore store;
    SaveData::Use(store);
    store.SetInt("full", std::numeric_limits<int>::max());
    store.SetInt("empty", std::numeric_limits<int>::min());
    // One more than the largest int would overflow, so the count stays where it is; the smallest
    // int does the same downwards.
    SaveData::AddInt("full", 1);
    SaveData::RemoveInt("empty", 1);
    EXPECT_EQ(SaveData::GetInt("full"), std::numeric_limits<int>::max());
    EXPECT_EQ(SaveData::GetInt("empty"), std::numeric_limits<int>::min());
    // The owner's range brings an edited value to its nearer end; one inside is kept as it is.
    EXPECT_EQ(SaveData::GetIntIn("full", 0, 100), 100);
    EXPECT_EQ(SaveData::GetIntIn("empty", 0, 100), 0);
    EXPECT_EQ(SaveData::GetIntIn("missing", 0, 100, 7), 7);
    store.SetFloat("far", 3e38f);
    store.SetFloat("near", -12.5f);
    // Floats differ from ints here: 3e38 lies beyond 1e4 and reads as the last argument, 1, not as
    // the nearer end.
    EXPECT_FLOAT_EQ(SaveData::GetFloatIn("far", 1e4f, 1.f), 1.f);
    EXPECT_FLOAT_EQ(SaveData::GetFloatIn("near", 1e4f, 1.f), -12.5f);
}
