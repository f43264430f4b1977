#include "progression/save_system.hpp"

#include "platform/store/pref_store.hpp"
#include "progression/custom_date.hpp"

namespace lf {

void SaveSystem::SaveByPrefStore(PrefStore& store, std::string_view key, const CustomDate& data) {
    store.setString(key, data.toJson());
    store.flush();
}

std::string SaveSystem::LoadFromPrefStore(const PrefStore& store, std::string_view key) {
    return store.getString(key);
}

}  // namespace lf
