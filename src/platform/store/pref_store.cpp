/*
 * Applies deletes before writes, so a key in both lists ends with its written value.
 */
#include "platform/store/pref_store.hpp"

namespace lf {

bool PrefStore::applyBatch(const PrefBatch& batch) {
    bool ok = true;
    // The call stands before && so an earlier failure never skips it.
    for (const std::string& k : batch.deletes) ok = deleteKey(k) && ok;
    for (const PrefEntry& e : batch.writes) {
        if (auto* i = std::get_if<std::int32_t>(&e.value)) ok = setInt(e.key, *i) && ok;
        if (auto* f = std::get_if<float>(&e.value)) ok = setFloat(e.key, *f) && ok;
        if (auto* t = std::get_if<std::string>(&e.value)) ok = setString(e.key, *t) && ok;
    }
    return ok;
}

}  // namespace lf
