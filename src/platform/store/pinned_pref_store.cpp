/*
 * Routes each call by key: names_ decides whether pins_ or the store behind answers. The two never
 * mix for a key, so a pinned key missing from pins_ reads as the default even if the store behind
 * holds a value.
 */
#include "platform/store/pinned_pref_store.hpp"

#include <algorithm>

namespace lf {

PinnedPrefStore::PinnedPrefStore(PrefStore& behind, Log* log) : behind_(behind), pins_(log) {}

void PinnedPrefStore::pinInt(std::string_view key, std::int32_t value) {
    // Pinning a key again leaves one name and replaces its value.
    names_.emplace(key);
    pins_.setInt(key, value);
}

bool PinnedPrefStore::pinned(std::string_view key) const {
    return names_.find(key) != names_.end();
}

std::int32_t PinnedPrefStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return pinned(key) ? pins_.getInt(key, defaultValue) : behind_.getInt(key, defaultValue);
}
float PinnedPrefStore::getFloat(std::string_view key, float defaultValue) const {
    return pinned(key) ? pins_.getFloat(key, defaultValue) : behind_.getFloat(key, defaultValue);
}
std::string PinnedPrefStore::getString(std::string_view key, std::string_view defaultValue) const {
    return pinned(key) ? pins_.getString(key, defaultValue) : behind_.getString(key, defaultValue);
}
bool PinnedPrefStore::hasKey(std::string_view key) const {
    return pinned(key) ? pins_.hasKey(key) : behind_.hasKey(key);
}

const PrefValue* PinnedPrefStore::find(std::string_view key) const {
    return pinned(key) ? pins_.find(key) : behind_.find(key);
}

bool PinnedPrefStore::setInt(std::string_view key, std::int32_t value) {
    return pinned(key) ? pins_.setInt(key, value) : behind_.setInt(key, value);
}
bool PinnedPrefStore::setFloat(std::string_view key, float value) {
    return pinned(key) ? pins_.setFloat(key, value) : behind_.setFloat(key, value);
}
bool PinnedPrefStore::setString(std::string_view key, std::string_view value) {
    return pinned(key) ? pins_.setString(key, value) : behind_.setString(key, value);
}
bool PinnedPrefStore::deleteKey(std::string_view key) {
    // Deleting a pinned key drops its value but not its name, so it stays pinned and a later write
    // still goes to memory.
    return pinned(key) ? pins_.deleteKey(key) : behind_.deleteKey(key);
}
bool PinnedPrefStore::deleteAll() {
    return behind_.deleteAll();
}

std::vector<PrefEntry> PinnedPrefStore::entries() const {
    std::vector<PrefEntry> out;
    // Pinned keys are skipped here so that none is listed twice.
    for (PrefEntry& e : behind_.entries())
        if (!pinned(e.key)) out.push_back(std::move(e));
    for (PrefEntry& e : pins_.entries()) out.push_back(std::move(e));
    // The pins were appended at the end, so the order must be restored: a, c from behind plus a
    // pinned b gives a, c, b, then a, b, c.
    std::sort(out.begin(), out.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return out;
}

}  // namespace lf
