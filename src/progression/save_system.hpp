// Custom presets in the store: a record's JSON text written under its slot key and made
// durable at once, and the text read back.
#pragma once

#include <string>
#include <string_view>

namespace lf {

class PrefStore;
struct CustomDate;

struct SaveSystem {
    static void SaveByPrefStore(PrefStore& store, std::string_view key, const CustomDate& data);
    // Empty when the key is absent.
    static std::string LoadFromPrefStore(const PrefStore& store, std::string_view key);
};

}  // namespace lf
