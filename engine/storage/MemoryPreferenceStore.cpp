/*
 * Serves preferences from an ordered map and gives transactions by copying that map. The outermost
 * Begin takes the copy, the last matching Commit drops it, and a Rollback at any depth puts it
 * back.
 */
#include "engine/storage/MemoryPreferenceStore.h"

namespace hf {

bool MemoryPreferenceStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

void MemoryPreferenceStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

void MemoryPreferenceStore::BeginTransaction() {
    if (depth_++ == 0) snapshot_ = values_;
}

void MemoryPreferenceStore::CommitTransaction() {
    if (depth_ > 0 && --depth_ == 0) snapshot_.clear();
}

void MemoryPreferenceStore::RollbackTransaction() {
    if (depth_ == 0) return;
    // Ends all nested levels at once; Commits that still follow from outer scopes find depth 0 and
    // do nothing.
    depth_ = 0;
    values_ = std::move(snapshot_);
    snapshot_.clear();
}

}  // namespace hf
