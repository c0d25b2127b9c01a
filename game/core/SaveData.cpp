/*
 * Forwards typed reads and writes to one shared preference store, the one last given to Use. Bools
 * and the add and remove operations are built on the integer calls, so they act on integer keys
 * and follow the same defaults.
 */
#include "game/core/SaveData.h"

#include "engine/storage/MemoryPreferenceStore.h"

namespace {
// Not owned: the store given to Use must outlive every later call made through this class.
hf::PreferenceStore* g_store = nullptr;
}

void SaveData::Use(hf::PreferenceStore& store) { g_store = &store; }

hf::PreferenceStore& SaveData::Store() {
    // Until the application installs its store, writes land in memory rather than nowhere.
    static hf::MemoryPreferenceStore fallback;
    return g_store ? *g_store : fallback;
}

bool SaveData::Has(std::string_view key) { return Store().Has(key); }
void SaveData::Delete(std::string_view key) { Store().Delete(key); }
void SaveData::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float SaveData::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void SaveData::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int SaveData::GetInt(std::string_view key) { return Store().GetInt(key, 0); }
int SaveData::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void SaveData::AddInt(std::string_view key, int value) { SetInt(key, GetInt(key) + value); }
// The default counts only while the key is absent: with a default of 10, adding 5 first stores 15,
// and adding 5 again stores 20.
void SaveData::AddInt(std::string_view key, int value, int defaultValue) { SetInt(key, GetInt(key, defaultValue) + value); }
void SaveData::RemoveInt(std::string_view key, int value) { SetInt(key, GetInt(key) - value); }
void SaveData::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
// Any integer other than 1, such as 2, reads as false, and so does an absent key.
bool SaveData::GetBool(std::string_view key) { return GetInt(key) == 1; }
void SaveData::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string SaveData::GetString(std::string_view key) { return Store().GetString(key); }
int SaveData::TryGetOrDefault(std::string_view key) { return GetInt(key); }
// The output is overwritten even when the result is false, so an absent key leaves 0 in it.
bool SaveData::TryGet(std::string_view key, int& value) {
    value = GetInt(key);
    return Has(key);
}
