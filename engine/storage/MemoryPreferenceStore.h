/*
 * A preference store with no file behind it, whose values last only as long as the object.
 */
#pragma once
// The store kept in memory: tests, and the simulator's fresh runs.
#include "engine/storage/PreferenceStore.h"

namespace hf {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool Has(std::string_view key) const override;
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}
    std::map<std::string, PrefValue, std::less<>> All() const override { return values_; }
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

private:
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, PrefValue, std::less<>> values_;
    std::map<std::string, PrefValue, std::less<>> snapshot_;
    // Begin calls not yet matched by a Commit; snapshot_ has meaning only while this is above 0.
    int depth_ = 0;
};

}  // namespace hf
