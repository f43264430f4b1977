// A purchase's writes (the price taken, the goods given) handed to the store together, so
// that they are meant to hold or fail as one.
#pragma once

#include <vector>

#include "platform/store/pref_store.hpp"
#include "platform/store/pref_value.hpp"

namespace lf {

// Writes every entry; false when any could not be made durable. The store writes them one
// by one until it can write several as one: then this hands them over in one call.
inline bool commitPurchase(PrefStore& store, const std::vector<PrefEntry>& writes) {
    bool ok = true;
    for (const PrefEntry& e : writes) {
        if (auto* i = std::get_if<std::int32_t>(&e.value)) ok = store.setInt(e.key, *i) && ok;
        if (auto* f = std::get_if<float>(&e.value)) ok = store.setFloat(e.key, *f) && ok;
        if (auto* t = std::get_if<std::string>(&e.value)) ok = store.setString(e.key, *t) && ok;
    }
    return ok;
}

}  // namespace lf
