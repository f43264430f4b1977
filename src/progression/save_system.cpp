#include "progression/save_system.hpp"

#include "platform/store/pref_store.hpp"
#include "progression/custom_date.hpp"
#include "services/saved_data.hpp"

namespace lf {

void SaveSystem::SaveByPrefStore(PrefStore& store, std::string_view key, const CustomDate& data) {
    if (auto k = StringKey::named(key)) SavedData::set(store, *k, data.toJson());
    store.flush();
}

std::string SaveSystem::LoadFromPrefStore(const PrefStore& store, std::string_view key) {
    // The three preset slots are the only texts read this way.
    auto k = StringKey::named(key);
    return k ? SavedData(&store, nullptr).getString(*k) : std::string();
}

}  // namespace lf
