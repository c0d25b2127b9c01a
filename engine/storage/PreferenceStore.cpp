/*
 * Typed reads on top of the virtual Get, and a scope guard that pairs Begin with Commit or
 * Rollback. Kinds must match exactly: GetFloat on a stored integer gives the default.
 */
#include "engine/storage/PreferenceStore.h"

#include <exception>

namespace hf {

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto v = Get(key);
    if (v && std::holds_alternative<std::int32_t>(*v)) return std::get<std::int32_t>(*v);
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto v = Get(key);
    if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto v = Get(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::string(defaultValue);
}

StoreTransaction::StoreTransaction(PreferenceStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
    store_.BeginTransaction();
}

StoreTransaction::~StoreTransaction() {
    // Compared with the count at construction, not with zero, so a guard used while another
    // exception is already unwinding can still commit: 1 then 1 commits, 1 then 2 rolls back.
    if (std::uncaught_exceptions() > exceptions_) store_.RollbackTransaction();
    else store_.CommitTransaction();
}

}  // namespace hf
