/*
 * Passes each write to an in-memory table and answers true, since there is no disk write that
 * could fail.
 */
#include "platform/store/memory_pref_store.hpp"

namespace lf {

bool MemoryPrefStore::setInt(std::string_view key, std::int32_t value) {
    table_.set(key, value);
    return true;
}

bool MemoryPrefStore::setFloat(std::string_view key, float value) {
    table_.set(key, value);
    return true;
}

bool MemoryPrefStore::setString(std::string_view key, std::string_view value) {
    // The table gets a string of its own, independent of the caller's buffer.
    table_.set(key, std::string(value));
    return true;
}

bool MemoryPrefStore::deleteKey(std::string_view key) {
    table_.erase(key);
    return true;
}

bool MemoryPrefStore::deleteAll() {
    table_.clear();
    return true;
}

}  // namespace lf
