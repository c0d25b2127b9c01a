#pragma once
// A flat key-value store of 32-bit integers, 32-bit floats and texts. Keys compare exactly.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hf {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool Has(std::string_view key) const = 0;
    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable.
    virtual void Flush() = 0;
    virtual std::map<std::string, PrefValue, std::less<>> All() const = 0;

    // Writes between Begin and Commit land together or not at all. Nested calls join the outer one.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;

    // Reads of a different kind yield the default, like an absent key.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, static_cast<std::int32_t>(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
};

// Commits on scope exit unless an exception is unwinding, in which case it rolls back.
class StoreTransaction {
public:
    explicit StoreTransaction(PreferenceStore& store);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    PreferenceStore& store_;
    int exceptions_;
};

}  // namespace hf
