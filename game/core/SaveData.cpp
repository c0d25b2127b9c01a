/*
 * Static access to saved preferences, with every read and write going through Store(). The helpers
 * on top add range checks, saturating sums and booleans kept as integers.
 */
#include "game/core/SaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
hf::PreferenceStore* g_store = nullptr;
}

// Keeps only a pointer, so the store must outlive its use here. Values already written to the
// fallback are not carried over.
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
// With a range of 0 to 10, a saved 15 logs a warning and reads as 10, while the stored value stays
// 15. The default passes through the same clamp, so it should lie in the range, and min must not
// exceed max.
int SaveData::GetIntIn(std::string_view key, int min, int max, int defaultValue) {
    const int v = GetInt(key, defaultValue);
    const int kept = std::clamp(v, min, max);
    if (kept != v)
        hf::Log::Warning("saved " + std::string(key) + " = " + std::to_string(v) + " is outside " + std::to_string(min) + " to " +
                         std::to_string(max) + "; it reads as " + std::to_string(kept));
    return kept;
}
// Unlike GetIntIn, a value out of range gives the default and not the nearest bound. NaN fails the
// comparison too, so it also ends in the default.
float SaveData::GetFloatIn(std::string_view key, float limit, float defaultValue) {
    const float v = GetFloat(key, defaultValue);
    if (std::fabs(v) <= limit) return v;
    hf::Log::Warning("saved " + std::string(key) + " = " + std::to_string(v) + " is beyond " + std::to_string(limit) + "; it is left out");
    return defaultValue;
}
// A missing key counts as 0, and the sum stops at the limits of int, so a large balance cannot
// wrap round to a negative one.
void SaveData::AddInt(std::string_view key, int value) { SetInt(key, hf::SaturatingAdd(GetInt(key), value)); }
void SaveData::AddInt(std::string_view key, int value, int defaultValue) { SetInt(key, hf::SaturatingAdd(GetInt(key, defaultValue), value)); }
void SaveData::RemoveInt(std::string_view key, int value) { SetInt(key, hf::SaturatingSub(GetInt(key), value)); }
void SaveData::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
// Only a stored 1 is true; a missing key or any other number reads as false.
bool SaveData::GetBool(std::string_view key) { return GetInt(key) == 1; }
void SaveData::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string SaveData::GetString(std::string_view key) { return Store().GetString(key); }
int SaveData::TryGetOrDefault(std::string_view key) { return GetInt(key); }
// `value` is written even when the key is missing, and is then 0, so the result is what tells a
// saved 0 from none.
bool SaveData::TryGet(std::string_view key, int& value) {
    value = GetInt(key);
    return Has(key);
}
