#pragma once
// The game's facade over the preference store: how each kind of value is written and what an
// absent key reads as. Bools are integers where only 1 is true.
#include <string>
#include <string_view>

namespace hf {
class PreferenceStore;
}

class SaveData {
public:
    // The store every operation uses; the application sets it at start-up, tests their own.
    static void Use(hf::PreferenceStore& store);
    static hf::PreferenceStore& Store();

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue);
    // A stored count its owner bounds: a value outside [min, max] is brought to the nearer end,
    // with one log line, as a save edited by hand or from a far older game can hold anything.
    static int GetIntIn(std::string_view key, int min, int max, int defaultValue = 0);
    // A stored coordinate: one beyond `limit` is refused, with one log line, for the default.
    static float GetFloatIn(std::string_view key, float limit, float defaultValue);
    static void AddInt(std::string_view key, int value);
    static void AddInt(std::string_view key, int value, int defaultValue);
    static void RemoveInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key);
    static int TryGetOrDefault(std::string_view key);
    static bool TryGet(std::string_view key, int& value);
};

